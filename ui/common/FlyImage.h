#pragma once
// A reward that flies to its counter: a few copies of its picture burst out where it was won,
// then fly one after another along a short arc into the counter (the top bar's coin, the bag
// button), which bounces as each one lands. The pieces are drawn in the shell's tips layer, above
// every window, take no pointers, run on real time and are gone when the last one lands.
//
//   FlyImage::Options o;
//   o.counter = goldLabel; o.counterFrom = oldGold; o.counterTo = newGold;   // counts up as they land
//   FlyImage::Fly(rewardIcon, topBarGoldIcon, o);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "framework/audio/AudioMgr.h"

namespace engine {
class Text;
}

namespace FlyImage {

constexpr float kSeconds = 0.6f;  // one piece's flight
constexpr int kMaxPieces = 12;

struct Options {
    int count = 5;                            // pieces, 1 to kMaxPieces
    float size = 72;                          // canvas units of the tips layer
    float seconds = kSeconds;                 // the flight of one piece, burst included
    float stagger = 0.07f;                    // between two pieces leaving
    std::shared_ptr<engine::Texture> sprite;  // empty: the picture on `from`
    // Counted from counterFrom to counterTo while the pieces land (see CountUp), through
    // `format` (empty: the plain number).
    engine::Text* counter = nullptr;
    int64_t counterFrom = 0, counterTo = 0;
    std::function<std::string(int64_t)> format;
    SE sound = SE::None;           // played as the first piece lands
    std::function<void()> onLand;  // as each piece lands
    std::function<void()> onDone;  // once, after the last piece
};

// From the centre of the UI object `from` to the centre of `to`, wherever each sits on screen.
// Returns the pieces' holder (it destroys itself); without a target or a picture nothing flies,
// the counter shows its end value and onDone runs at once, and nullptr comes back.
engine::GameObject* Fly(engine::GameObject* from, engine::GameObject* to, const Options& options = {});
// The same from a point on screen (pixels, y down), e.g. where a block was cleared.
engine::GameObject* FlyFrom(engine::Vec2 fromScreen, engine::GameObject* to, const Options& options);

}  // namespace FlyImage

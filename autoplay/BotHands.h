#pragma once
// The bot's finger: presses, moves and releases through the input system, one pointer event a
// frame, exactly as a player's touches arrive. Controls are found by name, as the script driver
// clicks them.
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/PlatformEvent.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class BotHands {
public:
    explicit BotHands(engine::World& world) : world_(world) {}

    // The one active, uncovered control named `name` (several: the topmost that takes the
    // press), or nullptr.
    engine::GameObject* FindControl(const std::string& name) const;
    bool IsShown(const std::string& name) const { return FindControl(name) != nullptr; }
    // The text of the one active label named `name`, or nullptr.
    const std::string* FindText(const std::string& name) const;
    // Queues a tap on the control's centre; false when there is no such control to press.
    bool Click(const std::string& name);
    void Tap(engine::Vec2 screen);
    // A press held for `frames` frames, then released where it was.
    void Hold(engine::Vec2 screen, int frames);

    // Single events for drags the bot steers itself, one a frame.
    void Down(engine::Vec2 screen) { Queue(engine::PlatformEvent::Kind::PointerDown, screen); }
    void Move(engine::Vec2 screen) { Queue(engine::PlatformEvent::Kind::PointerMove, screen); }
    void Up() { Queue(engine::PlatformEvent::Kind::PointerUp, last_); }
    void Pause(int frames) { for (int k = 0; k < frames; ++k) queue_.push_back({true, {}, {}}); }

    // Called with the name of every control pressed (for following a run that goes wrong).
    std::function<void(const std::string&)> onClick;

    bool Busy() const { return !queue_.empty(); }
    // Sends the next queued event (call once before every frame).
    void Step();

private:
    struct Item {
        bool idle;
        engine::PlatformEvent::Kind kind;
        engine::Vec2 at;
    };
    void Queue(engine::PlatformEvent::Kind kind, engine::Vec2 at);

    engine::World& world_;
    std::deque<Item> queue_;
    engine::Vec2 last_;
};

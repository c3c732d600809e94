#pragma once
// A number on a label that changes counts to its new value instead of jumping: gold after a
// purchase, a level or a power after a level-up. It runs on real time (it also counts under a
// pause or a guide); a new count on the same label starts from the number shown now.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class CountUp : public engine::Component {
public:
    using Format = std::function<std::string(int64_t)>;
    static constexpr float kSeconds = 0.5f;

    // Counts `label` from `from` to `to` over `seconds` (ease-out), writing each step through
    // `format` (empty: the plain number). A label already counting continues from what it shows.
    static void Run(engine::Text& label, int64_t from, int64_t to, float seconds = kSeconds, Format format = {});
    // Shows the end value now and stops counting (a window that closes mid-count).
    static void Finish(engine::Text& label);

    int64_t shown = 0, target = 0;

protected:
    void OnDestroy() override { tween_.Kill(); }

private:
    void Show(int64_t value);
    Format format_;
    engine::TweenHandle tween_;
};

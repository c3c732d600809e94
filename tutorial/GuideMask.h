#pragma once
// The dark mask of a guide: black at 55 % over the screen except a hole over the step's target,
// so the target (and the hand in it) still takes touches while the rest waits. The skip button in
// its corner is the way out for a player who wants to do something else.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GuideMask : public engine::Component {
public:
    static constexpr const char* kTemplate = "prefab/UI/Guide/GuideHoleMask";
    static constexpr float kPadding = 16;  // pixels around the target

    // The hole in screen pixels (y down); an empty rectangle closes it.
    void SetHole(engine::Rect screen);
    engine::Rect hole() const { return hole_; }
    void OnSkip(std::function<void()> skip);

protected:
    void Awake() override;

private:
    engine::Rect hole_;
};

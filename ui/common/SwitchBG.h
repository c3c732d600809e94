#pragma once
// Slides a menu's background out of the way of the ship's view and back: the island position at
// rest, the space position one background height lower (the picture behind it shows). The slide
// takes kSeconds, evenly; a background already within a unit of where it should be stays put.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class SwitchBG : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;

    void Switch(bool isSpace);
    // Where the background's vertical offset goes for each position (its own height, so any
    // screen's ratio slides it exactly off).
    float TargetOffset(bool isSpace) const;
    bool isSpace() const { return space_; }

protected:
    void Awake() override;

private:
    float rest_ = 0;
    bool space_ = false;
    engine::TweenHandle slide_;
};

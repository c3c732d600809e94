#pragma once
// Keeps an object turning about one of its axes: a decoration, a showcase stand. `speed` is in
// degrees per 1/60 s (what a designer sees at the game's frame rate), applied against the axis,
// and scaled by the frame's real length so a slow frame turns it as far as two quick ones.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RotateCtl : public engine::Component {
public:
    engine::Vec3 axis = engine::Vec3::Forward();
    float speed = 1;
    // Real time: a paused game (time scale 0) still turns its decorations.
    bool unscaled = true;

    // The turn for a frame of `dt` seconds, in degrees (negative speed turns the other way).
    static float TurnFor(float speed, float dt) { return -speed * dt * 60.0f; }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Update() override;
};

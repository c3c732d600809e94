#pragma once
// A number that floats up from a hit unit and fades: drawn as segment digits facing the camera,
// so it needs no font in the world view. It removes itself when its time is up.
#include "engine/render/Renderer.h"

class DamageNumber : public engine::Renderer {
public:
    DamageNumber();

    int number = 0;
    float lifetime = 0.8f;
    float riseSpeed = 1.6f;   // world units per second
    float digitHeight = 0.6f;  // world units
    engine::Color color = engine::Color::RGBA8(255, 236, 120);

    // A number over `worldPos`, at the root of the scene (it stays where the hit was).
    static DamageNumber* Spawn(engine::Vec3 worldPos, int number, engine::Color color);

    void Emit(engine::RenderQueue& queue, const engine::Camera& camera) override;
    float age() const { return age_; }

protected:
    void Update() override;

private:
    float age_ = 0;
};

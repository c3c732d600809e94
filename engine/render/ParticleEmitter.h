#pragma once
// Simple effect particles: small camera-facing squares thrown out from the object, fading and
// falling over their life. Enough for hits, dust and waves.
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleEmitter : public Renderer {
public:
    ParticleEmitter() { EnableUpdate(); }
    float rate = 20;          // per second while emitting
    float lifetime = 0.8f;
    float speed = 2;
    float particleSize = 0.2f;
    Vec3 gravity{0, -4, 0};
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    bool emitting = true;
    int maxParticles = 200;

    void Play() { emitting = true; }
    void Stop() { emitting = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the particles by `dt` seconds (called from Update with the scaled frame time).
    void Simulate(float dt);

    void Emit(RenderQueue& queue, const Camera& camera) override;
    void Deserialize(FieldReader& reader) override;

protected:
    void Update() override;

private:
    struct Particle { Vec3 pos, vel; float age; };
    std::vector<Particle> particles_;
    float carry_ = 0;
    uint32_t seed_ = 12345;
    float Rand();  // -1..1
};

}  // namespace engine

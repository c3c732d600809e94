/*
 * Keeps a list of short-lived particles and turns each into a coloured square for the render
 * queue. Update drives Simulate, which moves and ages particles, drops expired ones and spawns new
 * ones through Emit(int); the other Emit only reads the result for a camera.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/core/FieldReader.h"

namespace engine {

QF_REGISTER_COMPONENT(ParticleEmitter);

float ParticleEmitter::Rand() {
    // Deterministic per emitter, so screenshots repeat.
    seed_ = seed_ * 1664525u + 1013904223u;
    // Takes 16 bits of the state: 0 maps to -1 and 65535 to 1.
    return static_cast<float>((seed_ >> 8) & 0xFFFF) / 32767.5f - 1.0f;
}

void ParticleEmitter::Deserialize(FieldReader& r) {
    Renderer::Deserialize(r);
    r("rate", rate);
    r("lifetime", lifetime);
    r("speed", speed);
    r("particleSize", particleSize);
    r("gravity", gravity);
    r("startColor", startColor);
    r("endColor", endColor);
    r("emitting", emitting);
    r("maxParticles", maxParticles);
    int prewarm = 0;
    // Must come after the other fields, since Simulate uses them. The cap of 600 steps equals ten
    // seconds.
    if (r("prewarmFrames", prewarm))
        for (int i = 0; i < std::clamp(prewarm, 0, 600); ++i) Simulate(1.0f / 60.0f);
}

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The upward part is at least 0.5, so the vector is never zero when normalised.
        Vec3 dir{Rand(), std::fabs(Rand()) + 0.5f, Rand()};
        particles_.push_back({origin, dir.Normalized() * speed, 0});
    }
}

void ParticleEmitter::Simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (emitting && rate > 0) {
        // Carries fractions between steps: rate 20 at 1/60 s adds 0.33, so a particle appears
        // about every third step. Those refused by the maxParticles limit are not owed later.
        carry_ += rate * dt;
        const int n = static_cast<int>(carry_);
        carry_ -= n;
        Emit(n);
    }
}

void ParticleEmitter::Update() { Simulate(gameObject().world().time().deltaTime); }

void ParticleEmitter::Emit(RenderQueue& queue, const Camera& camera) {
    for (const auto& p : particles_) {
        Rect r;
        float depth;
        if (!BillboardRect(camera, p.pos, {particleSize, particleSize}, r, depth)) continue;
        const Color c = Color::Lerp(startColor, endColor, Clamp01(p.age / lifetime));
        queue.AddPolygon(sortingOrder, depth, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}, c);
    }
}

}  // namespace engine

/*
 * Gathers the emitters on the object and its descendants once, in Awake, then scales or shows them
 * through weak references; emitters added later aren't included.
 */
#include "combat/ParticleAutoScale.h"

#include <cmath>
#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

QF_REGISTER_COMPONENT(ParticleAutoScale);

void ParticleAutoScale::Awake() {
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& go) {
        for (auto* p : go.GetComponents<engine::ParticleEmitter>()) particleSystems.emplace_back(p);
        for (const auto& child : go.transform().children()) collect(*child);
    };
    collect(gameObject());
}

void ParticleAutoScale::SetScale(float value) {
    // Guards the division below; NaN passes the first test and is stopped by isfinite.
    if (!(value != 0) || !std::isfinite(value)) return;
    for (const auto& ref : particleSystems)
        if (auto* p = ref.get()) p->transform().setLocalScale({value, value, value});
    // Own x scale relative to the emitters': 3 with a value of 1.5 gives 2.
    rate = transform().localScale().x / value;
}

void ParticleAutoScale::SetIsParticleShow(bool shown) {
    // Switches the emitter's whole object, not just its emission.
    for (const auto& ref : particleSystems)
        if (auto* p = ref.get()) p->gameObject().SetActive(shown);
}

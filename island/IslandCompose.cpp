/*
 * Works out the merge glow each frame from the animator's progress and publishes it through a
 * static instance.
 */
#include "island/IslandCompose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

QF_REGISTER_COMPONENT(IslandCompose);

engine::Ref<IslandCompose> IslandCompose::Instance;

void IslandCompose::Deserialize(engine::FieldReader& reader) {
    reader("myColor", myColor);
    reader("peakColor", peakColor);
}

void IslandCompose::Awake() { Instance = engine::Ref<IslandCompose>(this); }

void IslandCompose::OnDestroy() {
    // Only the current instance clears the reference, so an older object destroyed late does not
    // wipe out its successor.
    if (Instance.get() == this || !Instance) Instance.reset();
}

engine::Color IslandCompose::GlowAt(float t) const {
    // Half a sine wave: 0 at t 0, about 0.71 at 0.25, 1 at 0.5 and back to 0 at 1. A peak red of
    // 0.45 thus gives about 0.32 at a quarter. The clamp keeps times past the end dark.
    const float k = std::sin(std::clamp(t, 0.0f, 1.0f) * engine::kPi);
    return engine::Color::Lerp(engine::Color(0, 0, 0, peakColor.a), peakColor, k);
}

void IslandCompose::Update() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const auto state = animator->GetCurrentAnimatorStateInfo();
    myColor = state.IsName("compose") ? GlowAt(state.normalizedTime) : engine::Color(0, 0, 0, 1);
}

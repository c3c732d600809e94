/*
 * Keeps the list of registered animators and ticks the active ones in the Update phase, with
 * scaled or unscaled time as each asks. Ticking can register or unregister animators, so the list
 * isn't compacted until the pass is over.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
    if (animator.registered_) return;
    animator.registered_ = true;
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    if (!animator.registered_) return;
    animator.registered_ = false;
    // Empties the slot instead of erasing it, because erasing during Run would shift later
    // animators and make the loop skip one.
    for (auto& a : animators_)
        if (a.get() == &animator) a.reset();
}

void AnimatorSystem::Run(FramePhase phase, World& world) {
    if (phase != FramePhase::Update) return;
    const float scaled = world.time().deltaTime, unscaled = world.time().unscaledDeltaTime;
    // Animators added while this runs (an event instantiating something) start next frame.
    const size_t n = animators_.size();
    // Goes by index, since a registration during a tick may reallocate the vector and invalidate
    // iterators.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Tick(a->unscaledTime ? unscaled : scaled);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine

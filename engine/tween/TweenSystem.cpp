/*
 * New tweens wait in a pending list until the next Update run moves them to the active list, where
 * each is advanced by the frame's delta. The same run then sweeps out tweens that finished, died
 * or were taken over by a sequence. Killing leaves both lists at their size, so removal waits for
 * that sweep. Counts and searches read both lists, so a tween is visible from the moment it is
 * added.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TweenSystem& TweenSystem::Of(World& world) { return world.GetOrAddSystem<TweenSystem>(); }

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    pending_.push_back(std::move(tween));
}

int TweenSystem::KillAll(const Object& target, bool complete) {
    int n = 0;
    auto killMatching = [&](std::vector<std::shared_ptr<TweenCore>>& list) {
        // Completing may start new tweens (which land in pending_), so walk by index over a copy.
        auto snapshot = list;
        for (auto& t : snapshot)
            if (!t->killed && !t->nested && t->hasTarget && t->target.get() == &target) {
                t->Kill(complete);
                ++n;
            }
    };
    killMatching(active_);
    // This snapshot is taken after the active pass, so a tween that a completion callback started
    // on the same target is killed and counted too.
    killMatching(pending_);
    return n;
}

int TweenSystem::KillAll(bool complete) {
    int n = 0;
    // One snapshot of both lists is taken up front, so tweens started by completion callbacks
    // during the loop survive.
    auto snapshot = active_;
    snapshot.insert(snapshot.end(), pending_.begin(), pending_.end());
    for (auto& t : snapshot)
        if (!t->killed && !t->nested) { t->Kill(complete); ++n; }
    return n;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->nested && t->Alive() && !t->complete) ++n;
    return n;
}

std::vector<TweenHandle> TweenSystem::TweensOf(const Object& target) const {
    std::vector<TweenHandle> out;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->nested && t->Alive() && !t->complete && t->hasTarget && t->target.get() == &target) out.emplace_back(t);
    return out;
}

void TweenSystem::Run(FramePhase phase, World& world) {
    if (phase != FramePhase::Update) return;
    active_.insert(active_.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    // The moved-from pointers are null, so they must go before anything walks pending_ again.
    pending_.clear();
    const float scaled = world.time().deltaTime, unscaled = world.time().unscaledDeltaTime;
    running_ = true;
    // Callbacks can add tweens (to pending_) or kill any tween (a flag), never resize active_.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& t = *active_[i];
        if (t.nested) continue;
        if (t.paused || t.complete || !t.Alive()) continue;
        const float dt = t.unscaled ? unscaled : scaled;
        // A started tween skips frames without time, but a new one still gets its first Goto with
        // a step of zero.
        if (dt <= 0 && t.started) continue;
        t.Goto(t.position + std::max(0.0f, dt));
    }
    running_ = false;
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) {
        // It is dropped without Release, because the sequence still uses it.
        if (t->nested) return true;  // its sequence drives it now
        if (!t->complete && t->Alive()) return false;
        t->Release();
        return true;
    });
}

void TweenSystem::Shutdown(World& world) {
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list) t->Release();
    active_.clear();
    pending_.clear();
}

}  // namespace engine

/*
 * Implements the handle calls and the building of sequences. Handle methods read or write the
 * shared TweenCore and do nothing on an empty handle, so chained setters need no checks. Sequence
 * methods place children on the time line of their SequenceCore, where lastStart and lastEnd
 * decide where the next Join or Append lands. Once placed, a child is marked nested and can no
 * longer be killed through its own handle.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool TweenHandle::IsActive() const {
    auto* c = core_.get();
    return c && c->Alive() && !c->complete;
}

bool TweenHandle::IsComplete() const {
    auto* c = core_.get();
    return c && c->complete;
}

float TweenHandle::Elapsed() const {
    auto* c = core_.get();
    return c ? c->position : 0;
}

float TweenHandle::Duration() const {
    auto* c = core_.get();
    return c ? c->duration : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* c = core_.get()) c->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* c = core_.get()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto* c = core_.get()) {
        // Every negative count is stored as -1, and 0 becomes 1.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* c = core_.get()) c->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLink(Ref<Object> owner) {
    // Links add up. An empty owner counts as gone in Alive(), so linking one ends the tween.
    if (auto* c = core_.get()) c->links.push_back(std::move(owner));
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Ref<Object> target) {
    if (auto* c = core_.get()) {
        // Tells "no target" from "target gone": an empty Ref here leaves the tween running without
        // one. It must be read before the move below.
        c->hasTarget = static_cast<bool>(target);
        c->target = std::move(target);
    }
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    if (auto* c = core_.get()) c->paused = true;
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (auto* c = core_.get()) c->paused = false;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto* c = core_.get();
    if (!c) return;
    if (c->nested) {
        Log::Error("Tween: a tween inside a sequence cannot be killed on its own; kill the sequence");
        return;
    }
    c->Kill(complete);
}

void Sequence::Place(float start, const TweenHandle& tween, bool advance) {
    auto* s = seq_;
    const auto& t = tween.core();
    if (!s || !t) return;
    // A second parent would move the same position twice, and a sequence holding itself would
    // recurse without end.
    if (t.get() == s || t->nested || t->started) {
        Log::Error("Sequence: a tween can join one sequence only, before it has started");
        return;
    }
    // An infinite length would push lastEnd to infinity, leaving no place for later items.
    if (t->loops < 0) {
        Log::Error("Sequence: an endless tween cannot be part of a sequence; it plays once");
        t->loops = 1;
    }
    t->nested = true;
    s->items.push_back({start, t, {}, false});
    // Delay and loops count as they are now, so set them before placing: start 1, delay 0.5 and
    // two loops of 2 s end at 5.5. Later changes do not move the items that follow.
    const float end = start + t->TotalLength();
    if (advance) s->lastStart = start;
    s->lastEnd = std::max(s->lastEnd, end);
    s->duration = std::max(s->duration, end);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (auto* s = seq_) Place(s->lastEnd, tween, true);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto* s = seq_) Place(s->lastStart, tween, false);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    Place(std::max(0.0f, time), tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = seq_) {
        // A Join after the gap starts with the gap, not after it: following a 1 s tween and a 0.5
        // s interval, Join lands at 1 and Append at 1.5.
        s->lastStart = s->lastEnd;
        s->lastEnd += std::max(0.0f, seconds);
        s->duration = std::max(s->duration, s->lastEnd);
    }
    return *this;
}

void Sequence::AddCallback(Action a) {
    auto* s = seq_;
    if (!s) return;
    // The null tween marks the item as a callback. It takes no time, so neither lastStart nor
    // lastEnd moves.
    s->items.push_back({s->lastEnd, nullptr, std::move(a), false});
}

}  // namespace engine

/*
 * Computes a tween's state from a position in time. Goto splits the position into delay, pass and
 * fraction of the pass, applies the shaped value, then passes the pass's local time to OnGoto,
 * through which a sequence moves its children by calling their Goto in turn. Callbacks may kill
 * the tween midway, so life is checked again after they run. Rewind prepares another pass, while
 * Release drops the callbacks for good.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float TweenCore::TotalLength() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(std::max(1, loops));
}

// A completed tween still counts as alive, which lets a sequence move it back.
bool TweenCore::Alive() const {
    if (killed) return false;
    if (hasTarget && !target) return false;
    for (const auto& link : links)
        if (!link) return false;
    return true;
}

bool TweenCore::Goto(float pos, bool fire) {
    if (!Alive()) return false;
    const float total = TotalLength();
    position = std::clamp(pos, 0.0f, total);
    if (position < delay && !(delay <= 0)) return false;
    // Going back before the end (a sequence's next pass or yoyo) re-arms completion.
    if (complete && position < total) complete = false;
    // Still at the end after completing, so a repeated move does not fire onComplete again.
    if (complete) return false;
    // Rewind leaves started set, so the start value is captured once and later passes reuse it.
    if (!started) {
        started = true;
        Capture();
        if (fire && onStart) {
            onStart();
            if (!Alive()) return false;
        }
    }
    const float local = position - delay;
    const int passes = loops < 0 ? -1 : std::max(1, loops);
    int pass;
    float within;
    // Avoids dividing by zero: an instant tween goes straight to the end of its last pass.
    if (duration <= 0) {
        pass = passes < 0 ? 0 : passes - 1;
        within = 1;
    } else {
        // With delay 1, duration 2 and three loops, position 4 gives local 3, pass 1, within 0.5.
        // At position 7 the floor yields pass 3, which the check below turns into the end of pass
        // 2.
        pass = static_cast<int>(std::floor(local / duration));
        within = (local - pass * duration) / duration;
        if (passes > 0 && pass >= passes) { pass = passes - 1; within = 1; }
    }
    if (pass > currentPass) {
        // Finish the pass that was running (a sequence's children complete), then start anew.
        if (loopType == LoopType::Restart) {
            OnGoto(duration, fire);
            if (killed || !Alive()) return false;
            OnNewPass();
        }
        currentPass = pass;
    }
    const bool backward = loopType == LoopType::Yoyo && (pass % 2 == 1);
    const float t = backward ? 1 - within : within;
    Apply(Shape(t));
    // Gets plain seconds without easing, as children shape their own time.
    OnGoto(backward ? duration * (1 - within) : duration * within, fire);
    if (killed) return false;
    if (fire && onUpdate) {
        onUpdate();
        if (!Alive()) return false;
    }
    if (position >= total) {
        // Set before the callback, so IsComplete already answers true inside it.
        complete = true;
        if (fire) onComplete();
        return true;
    }
    return false;
}

void TweenCore::Kill(bool completeIt) {
    if (killed) return;
    if (completeIt && Alive() && !complete) {
        // The total length is infinite here, so Goto has no end to move to. A Yoyo of duration 2
        // killed at position 3 is on its way back and finishes at the start value.
        if (loops < 0) {
            // Endless: finish the pass that is running.
            if (!started) { started = true; Capture(); }
            const float local = std::max(0.0f, position - delay);
            const int pass = duration > 0 ? static_cast<int>(std::floor(local / duration)) : 0;
            const bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
            Apply(Shape(backward ? 0.0f : 1.0f));
            OnGoto(backward ? 0.0f : duration, false);
            complete = true;
            onComplete();
        } else {
            Goto(TotalLength(), true);
        }
    }
    killed = true;
    onKill();
}

void TweenCore::Rewind() {
    position = 0;
    complete = false;
    currentPass = 0;
}

void TweenCore::Release() {
    onStart = onUpdate = onComplete = onKill = Action();
}

// Children are released too, since their captures would otherwise live as long as a handle to the
// sequence.
void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& item : items) {
        item.callback = Action();
        if (item.tween) item.tween->Release();
    }
}

// Resets the items but not the sequence's own position, which Goto is still working with.
void SequenceCore::OnNewPass() {
    for (auto& item : items) {
        item.called = false;
        if (item.tween) item.tween->Rewind();
    }
}

// For a sequence inside another one: its own state goes back as well, and nested levels follow
// through the virtual call.
void SequenceCore::Rewind() {
    TweenCore::Rewind();
    for (auto& item : items) {
        item.called = false;
        if (item.tween) item.tween->Rewind();
    }
}

// Items run in the order they were added, not by start time. At local time 1.5 a child starting at
// 1 moves to 0.5.
void SequenceCore::OnGoto(float localTime, bool fire) {
    for (auto& item : items) {
        if (item.tween) {
            auto& child = *item.tween;
            // A child whose target is gone is skipped and the rest of the time line plays on.
            if (!child.Alive()) continue;
            const float childLocal = localTime - item.start;
            if (childLocal < 0) {
                // Before this child: only rewind it if it had already played (yoyo going back).
                if (child.started && child.position > 0) child.Goto(0, false);
                continue;
            }
            child.Goto(std::min(childLocal, child.TotalLength()), fire);
        } else if (!item.called && localTime >= item.start) {
            // Marked before the call, and also on silent moves, so the callback waits for a reset
            // before it can fire again.
            item.called = true;
            if (fire) item.callback();
        }
        // A child or callback may have killed this sequence.
        if (!Alive()) return;
    }
}

}  // namespace engine

#pragma once
// Handles to tweens. A handle keeps working after its tween ended or was killed (setters and Kill
// do nothing then, IsComplete still answers), so callers can keep one and Kill it later without
// checks. A finished tween lets go of its callbacks, so a kept handle holds nothing else alive.
//
//   Tweens::Move(block.transform(), endPos, 2.0f).SetEase(Ease::OutCubic).OnComplete(...);
//   auto seq = Tweens::NewSequence();
//   seq.Append(Tweens::Scale(t, 1.2f, 0.2f)).Append(Tweens::Scale(t, 1.0f, 0.2f));
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Running or waiting for its delay (not yet complete, not killed, target alive).
    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    // Reached its end (and not killed before that).
    bool IsComplete() const;
    float Elapsed() const;   // seconds since it began, delay included
    float Duration() const;  // one pass, without delay

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count < 0: forever. A count of 0 or 1 plays once.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on unscaled time: keeps going while the time scale is 0 (pause menus, guides).
    TweenHandle& SetUnscaled(bool unscaled = true);
    // Dies silently with `owner` too (a tween started by a component for another object).
    TweenHandle& SetLink(Ref<Object> owner);
    TweenHandle& SetTarget(Ref<Object> target);
    TweenHandle& Pause();
    TweenHandle& Play();

    // Callbacks: an Action (skipped when its receiver is gone) or any callable.
    template <class F> TweenHandle& OnStart(F&& f) { Set(&TweenCore::onStart, std::forward<F>(f)); return *this; }
    template <class F> TweenHandle& OnUpdate(F&& f) { Set(&TweenCore::onUpdate, std::forward<F>(f)); return *this; }
    template <class F> TweenHandle& OnComplete(F&& f) { Set(&TweenCore::onComplete, std::forward<F>(f)); return *this; }
    template <class F> TweenHandle& OnKill(F&& f) { Set(&TweenCore::onKill, std::forward<F>(f)); return *this; }

    // Stops the tween. With `complete`, jumps to the end value and runs OnComplete first.
    void Kill(bool complete = false);

    const std::shared_ptr<TweenCore>& core() const { return core_; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core_ == b.core_; }

private:
    template <class F>
    void Set(Action TweenCore::*slot, F&& f) {
        auto* c = core_.get();
        if (!c || c->killed || c->complete) return;
        if constexpr (std::is_same_v<std::decay_t<F>, Action>) c->*slot = std::forward<F>(f);
        else c->*slot = Action::Anonymous(std::forward<F>(f));
    }

    std::shared_ptr<TweenCore> core_;
};

// A time line of tweens and callbacks that plays as one tween.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenHandle(core), seq_(core.get()) {}

    // After everything appended so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same start as the item appended last.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    template <class F>
    Sequence& AppendCallback(F&& f) {
        if constexpr (std::is_same_v<std::decay_t<F>, Action>) AddCallback(std::forward<F>(f));
        else AddCallback(Action::Anonymous(std::forward<F>(f)));
        return *this;
    }

private:
    void AddCallback(Action a);
    void Place(float start, const TweenHandle& tween, bool advance);
    SequenceCore* seq_ = nullptr;  // the same object as core()
};

}  // namespace engine

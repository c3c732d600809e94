#pragma once
// The running state of one tween or sequence, owned by the TweenSystem and reached through
// handles (Tween.h). A tween's value is a function of its position in time, so a sequence can
// move its children to any time and yoyo loops simply read the curve backwards.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every pass runs start -> end
    Yoyo,     // passes alternate start -> end, end -> start
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // ---- settings (before or while running)
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool paused = false;
    Ref<Object> target;  // when set and gone, the tween dies without a word
    bool hasTarget = false;
    std::vector<Ref<Object>> links;  // further owners, same rule
    Action onStart, onUpdate, onComplete, onKill;

    // ---- state
    float position = 0;  // seconds since creation, delay included
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;  // driven by a sequence, not by the system
    int currentPass = 0;

    // Delay plus every pass; infinite for endless loops.
    float TotalLength() const;
    bool Alive() const;  // not killed, and target and links still there
    // Moves to `pos` (clamped to the total length) and applies the value; fires callbacks when
    // `fire` is set. Returns true when this move completed the tween.
    bool Goto(float pos, bool fire = true);
    // Ends now: with `complete` the end value is applied and onComplete runs.
    void Kill(bool complete);
    // Back to the beginning for another pass of an enclosing sequence.
    virtual void Rewind();
    // Finished for good: drops callbacks and accessors (and whatever they captured).
    virtual void Release();

protected:
    // Reads start values from the target (first time the tween starts).
    virtual void Capture() {}
    // Applies the eased progress of one pass; `reversed` is set on yoyo's backward passes.
    virtual void Apply(float progress) = 0;
    // Eased progress for a moment inside one pass (sequences override: no easing of time).
    virtual float Shape(float t) const { return EaseValue(ease, t); }
    virtual void OnGoto(float localTime, bool fire) {}
    // A Restart loop began another pass.
    virtual void OnNewPass() {}
};

// A tween of one value of type T between a start (read from the target when the tween starts,
// unless given) and an end.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    using Lerp = T (*)(const T&, const T&, float);
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    std::optional<T> from;
    T to{};
    bool relative = false;  // `to` is an offset from the start value
    Lerp lerp = nullptr;

protected:
    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }
    void Capture() override {
        if (!from) from = getter ? getter() : T{};
        if (relative) { to = Add(*from, to); relative = false; }
    }
    void Apply(float progress) override {
        if (setter && from) setter(lerp(*from, to, progress));
    }

private:
    static T Add(const T& a, const T& b) {
        if constexpr (requires { a + b; }) return a + b;
        else return b;
    }
};

// Children placed on a time line, played as one tween.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        Action callback;
        bool called = false;
    };
    std::vector<Item> items;
    float lastEnd = 0;     // where Append puts the next item
    float lastStart = 0;   // where Join puts it
    void Rewind() override;
    void Release() override;

protected:
    void Apply(float progress) override {}
    void OnNewPass() override;
    float Shape(float t) const override { return t; }
    void OnGoto(float localTime, bool fire) override;
};

}  // namespace engine

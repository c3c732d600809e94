#pragma once
// Starting tweens. Every function returns a handle for setting ease, delay, loops and callbacks;
// the tween starts moving in the world's next tween run. Start values are read from the target
// when the tween starts (after its delay), so a tween queued behind another begins where the
// first one ended.
//
// Anything with a getter and a setter can be tweened with Value(): the UI's anchored positions,
// fill amounts and alphas plug in that way without this module knowing about them.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

template <class T>
struct TweenLerp {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
};
template <>
struct TweenLerp<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
};
template <>
struct TweenLerp<Quat> {
    static Quat Lerp(const Quat& a, const Quat& b, float t) { return Quat::Slerp(a, b, t); }
};

class Tweens {
public:
    // ---- any value
    // From the getter's value (read at start) to `to` over `duration` seconds, on `target`.
    template <class T>
    static TweenHandle Value(Ref<Object> target, std::function<T()> getter, std::function<void(const T&)> setter,
                             T to, float duration) {
        auto core = std::make_shared<ValueTweenCore<T>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->to = to;
        return Start(std::move(core), std::move(target), duration);
    }
    // From `from` to `to`; the setter gets each value (no getter needed).
    template <class T>
    static TweenHandle FromTo(Ref<Object> target, T from, T to, float duration, std::function<void(const T&)> setter) {
        auto core = std::make_shared<ValueTweenCore<T>>();
        core->from = from;
        core->setter = std::move(setter);
        core->to = to;
        return Start(std::move(core), std::move(target), duration);
    }
    // A float with no target: lives until it ends or is killed. Prefer the target forms.
    static TweenHandle Float(float from, float to, float duration, std::function<void(const float&)> setter) {
        return FromTo<float>(Ref<Object>(), from, to, duration, std::move(setter));
    }

    // ---- transforms (the target is the transform's object)
    static TweenHandle Move(Transform& t, Vec3 to, float duration);
    static TweenHandle MoveX(Transform& t, float to, float duration);
    static TweenHandle MoveY(Transform& t, float to, float duration);
    static TweenHandle MoveZ(Transform& t, float to, float duration);
    static TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
    static TweenHandle LocalMoveX(Transform& t, float to, float duration);
    static TweenHandle LocalMoveY(Transform& t, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& t, float to, float duration);
    static TweenHandle Scale(Transform& t, Vec3 to, float duration);
    static TweenHandle Scale(Transform& t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }
    // World rotation to Euler angles (degrees), along the shortest turn.
    static TweenHandle Rotate(Transform& t, Vec3 eulerTo, float duration);
    static TweenHandle LocalRotate(Transform& t, Vec3 eulerTo, float duration);
    // The local Euler angles themselves, so a turn of 360 degrees or more spins fully.
    static TweenHandle LocalEulerSpin(Transform& t, Vec3 eulerTo, float duration);

    // ---- colours and fades through accessors (materials, images, labels, canvas groups)
    static TweenHandle Color(Ref<Object> target, std::function<engine::Color()> getter,
                             std::function<void(const engine::Color&)> setter, engine::Color to, float duration) {
        return Value<engine::Color>(std::move(target), std::move(getter), std::move(setter), to, duration);
    }
    // Alpha only: the colour's other channels are left as they are at each step.
    static TweenHandle Fade(Ref<Object> target, std::function<engine::Color()> getter,
                            std::function<void(const engine::Color&)> setter, float alpha, float duration);

    // ---- sequences
    static Sequence NewSequence(World& world);
    static Sequence NewSequence() { return NewSequence(World::Current()); }
    // A tween that only waits, then runs OnComplete (a scaled-time one-shot bound to `target`).
    static TweenHandle Delay(Ref<Object> target, float seconds);

    // ---- stopping
    static int KillAll(Object& target, bool complete = false);

private:
    template <class T>
    static TweenHandle Start(std::shared_ptr<ValueTweenCore<T>> core, Ref<Object> target, float duration) {
        core->lerp = &TweenLerp<T>::Lerp;
        core->duration = duration > 0 ? duration : 0;
        World& world = WorldOf(target);
        core->hasTarget = static_cast<bool>(target);
        core->target = std::move(target);
        TweenHandle handle(core);
        TweenSystem::Of(world).Add(std::move(core));
        return handle;
    }
    static World& WorldOf(const Ref<Object>& target);
};

}  // namespace engine

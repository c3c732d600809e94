/*
 * Builds the ready-made tweens from the generic value tween: each supplies a getter, a setter and
 * an end value, and the core is queued in the tween system of the target's world. The transform
 * functions capture a raw Transform pointer and name its game object as target, so they depend on
 * the tween being dropped once that object is destroyed. Sequences are queued directly in the
 * world they are given.
 */
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Kill and search calls compare object addresses, so these tweens are found through the game
// object, not through the Transform.
Ref<Object> TargetOf(Transform& t) { return Ref<Object>(static_cast<Object*>(&t.gameObject())); }

// One axis of a vector property.
template <int Axis>
float Get(Vec3 v) { return Axis == 0 ? v.x : Axis == 1 ? v.y : v.z; }
template <int Axis>
Vec3 With(Vec3 v, float f) {
    if constexpr (Axis == 0) v.x = f;
    else if constexpr (Axis == 1) v.y = f;
    else v.z = f;
    return v;
}

template <int Axis>
TweenHandle WorldAxis(Transform& t, float to, float duration) {
    Transform* p = &t;  // used only while the target object lives
    // The setter reads the whole position again at each step and replaces one axis, so tweens on
    // different axes can run together. With the object at (1, 2, 3), an X value of 5 writes (5, 2,
    // 3).
    return Tweens::Value<float>(TargetOf(t), [p] { return Get<Axis>(p->position()); },
                                [p](const float& f) { p->setPosition(With<Axis>(p->position(), f)); }, to, duration);
}
template <int Axis>
TweenHandle LocalAxis(Transform& t, float to, float duration) {
    Transform* p = &t;
    return Tweens::Value<float>(TargetOf(t), [p] { return Get<Axis>(p->localPosition()); },
                                [p](const float& f) { p->setLocalPosition(With<Axis>(p->localPosition(), f)); }, to,
                                duration);
}

}  // namespace

// A null target matches neither cast and falls through to the current world, as does an object
// that is neither a game object nor a component.
World& Tweens::WorldOf(const Ref<Object>& target) {
    if (auto* go = dynamic_cast<GameObject*>(target.get())) return go->world();
    if (auto* c = dynamic_cast<Component*>(target.get())) return c->gameObject().world();
    return World::Current();
}

TweenHandle Tweens::Move(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Value<Vec3>(TargetOf(t), [p] { return p->position(); }, [p](const Vec3& v) { p->setPosition(v); }, to,
                       duration);
}
TweenHandle Tweens::MoveX(Transform& t, float to, float duration) { return WorldAxis<0>(t, to, duration); }
TweenHandle Tweens::MoveY(Transform& t, float to, float duration) { return WorldAxis<1>(t, to, duration); }
TweenHandle Tweens::MoveZ(Transform& t, float to, float duration) { return WorldAxis<2>(t, to, duration); }

TweenHandle Tweens::LocalMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Value<Vec3>(TargetOf(t), [p] { return p->localPosition(); },
                       [p](const Vec3& v) { p->setLocalPosition(v); }, to, duration);
}
TweenHandle Tweens::LocalMoveX(Transform& t, float to, float duration) { return LocalAxis<0>(t, to, duration); }
TweenHandle Tweens::LocalMoveY(Transform& t, float to, float duration) { return LocalAxis<1>(t, to, duration); }
TweenHandle Tweens::LocalMoveZ(Transform& t, float to, float duration) { return LocalAxis<2>(t, to, duration); }

TweenHandle Tweens::Scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Value<Vec3>(TargetOf(t), [p] { return p->localScale(); }, [p](const Vec3& v) { p->setLocalScale(v); }, to,
                       duration);
}

TweenHandle Tweens::Rotate(Transform& t, Vec3 eulerTo, float duration) {
    Transform* p = &t;
    // The angles become a quaternion before the tween starts, so whole turns are lost: 370 degrees
    // about one axis ends in the same orientation as 10.
    return Value<Quat>(TargetOf(t), [p] { return p->rotation(); }, [p](const Quat& q) { p->setRotation(q); },
                       Quat::Euler(eulerTo), duration);
}

TweenHandle Tweens::LocalRotate(Transform& t, Vec3 eulerTo, float duration) {
    Transform* p = &t;
    return Value<Quat>(TargetOf(t), [p] { return p->localRotation(); },
                       [p](const Quat& q) { p->setLocalRotation(q); }, Quat::Euler(eulerTo), duration);
}

TweenHandle Tweens::LocalEulerSpin(Transform& t, Vec3 eulerTo, float duration) {
    Transform* p = &t;
    // The angles are blended as plain numbers, so going from 0 to 720 passes 360 halfway and makes
    // two full turns.
    return Value<Vec3>(TargetOf(t), [p] { return p->localEulerAngles(); },
                       [p](const Vec3& e) { p->setLocalEulerAngles(e); }, eulerTo, duration);
}

TweenHandle Tweens::Fade(Ref<Object> target, std::function<engine::Color()> getter,
                         std::function<void(const engine::Color&)> setter, float alpha, float duration) {
    // Both lambdas below need the getter, so each captures a copy. Without a getter the start
    // alpha counts as 1 and the setter does nothing.
    auto get = getter;
    return Value<float>(
        std::move(target), [get] { return get ? get().a : 1.0f; },
        [get, setter](const float& a) {
            if (!get || !setter) return;
            // Reading the colour afresh keeps changes made to red, green and blue while the fade
            // runs.
            engine::Color c = get();
            c.a = a;
            setter(c);
        },
        alpha, duration);
}

Sequence Tweens::NewSequence(World& world) {
    auto core = std::make_shared<SequenceCore>();
    // The handle is made first, because the next line moves the core away.
    Sequence seq(core);
    TweenSystem::Of(world).Add(std::move(core));
    return seq;
}

TweenHandle Tweens::Delay(Ref<Object> target, float seconds) {
    // The value running from 0 to 1 is thrown away; only the duration and the callbacks matter.
    return FromTo<float>(std::move(target), 0.0f, 1.0f, seconds, [](const float&) {});
}

int Tweens::KillAll(Object& target, bool complete) {
    World& world = WorldOf(Ref<Object>(&target));
    // GetSystem is used instead of TweenSystem::Of so that a kill doesn't create the system in a
    // world that has never had a tween.
    auto* sys = world.GetSystem<TweenSystem>();
    return sys ? sys->KillAll(target, complete) : 0;
}

}  // namespace engine

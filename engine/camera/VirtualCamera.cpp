/*
 * Works out a camera pose from a path, a target and offsets, and writes it to the output object.
 * Apply gets the body position first, aims from that new position, and then passes the field of
 * view to the one lens applier that all rigs share. The tween helpers write the same fields Apply
 * reads, so a tweened value shows at the next Apply. The path, target and output may each be
 * unset.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

QF_REGISTER_COMPONENT(VirtualCamera);

VirtualCamera::LensApplier& VirtualCamera::Applier() {
    // Built on first use, so an applier can be installed whatever the order of static
    // initialisation.
    static LensApplier applier;
    return applier;
}

void VirtualCamera::SetLensApplier(LensApplier applier) { Applier() = std::move(applier); }

void VirtualCamera::Deserialize(FieldReader& reader) {
    reader("path", path);
    reader("lookAt", lookAt);
    reader("output", output);
    reader("pathPosition", pathPosition);
    reader("pathOffset", pathOffset);
    reader("trackedObjectOffset", trackedObjectOffset);
    reader("fieldOfView", fieldOfView);
}

Vec3 VirtualCamera::BodyPosition() const {
    if (auto* p = path.get()) return p->EvaluatePosition(pathPosition) + pathOffset;
    // Without a path the output keeps its present position, and pathOffset has no effect.
    GameObject* out = output ? output.get() : &gameObject();
    return out->transform().position();
}

Quat VirtualCamera::AimRotation(Vec3 from) const {
    if (GameObject* target = lookAt.get()) {
        const Vec3 aim = target->transform().position() + trackedObjectOffset - from;
        // A target within about 0.00001 units of the body gives no usable direction, so the
        // present rotation is kept.
        if (aim.SqrLength() > 1e-10f) return Quat::LookRotation(aim);
    }
    GameObject* out = output ? output.get() : &gameObject();
    return out->transform().rotation();
}

void VirtualCamera::Apply() {
    GameObject* out = output ? output.get() : &gameObject();
    const Vec3 body = BodyPosition();
    out->transform().setPosition(body);
    out->transform().setRotation(AimRotation(body));
    // An empty std::function tests false, so without an applier only the pose is written.
    if (auto& applier = Applier()) applier(*out, fieldOfView);
}

// The member pointer lets one getter and setter pair serve any float field of the rig. The y and z
// inside trackedObjectOffset can't be named that way, hence their separate helpers.
TweenHandle VirtualCamera::TweenFloat(float VirtualCamera::*field, float to, float duration) {
    VirtualCamera* self = this;  // read only while this rig lives: the tween is bound to it
    return Tweens::Value<float>(Ref<Object>(static_cast<Object*>(this)), [self, field] { return self->*field; },
                                [self, field](const float& v) { self->*field = v; }, to, duration);
}

TweenHandle VirtualCamera::TweenPathPosition(float to, float duration) {
    return TweenFloat(&VirtualCamera::pathPosition, to, duration);
}

TweenHandle VirtualCamera::TweenFieldOfView(float to, float duration) {
    return TweenFloat(&VirtualCamera::fieldOfView, to, duration);
}

TweenHandle VirtualCamera::TweenPathOffset(Vec3 to, float duration) {
    VirtualCamera* self = this;
    return Tweens::Value<Vec3>(Ref<Object>(static_cast<Object*>(this)), [self] { return self->pathOffset; },
                               [self](const Vec3& v) { self->pathOffset = v; }, to, duration);
}

TweenHandle VirtualCamera::TweenTrackedOffsetY(float to, float duration) {
    VirtualCamera* self = this;
    return Tweens::Value<float>(Ref<Object>(static_cast<Object*>(this)), [self] { return self->trackedObjectOffset.y; },
                                [self](const float& v) { self->trackedObjectOffset.y = v; }, to, duration);
}

TweenHandle VirtualCamera::TweenTrackedOffsetZ(float to, float duration) {
    VirtualCamera* self = this;
    return Tweens::Value<float>(Ref<Object>(static_cast<Object*>(this)), [self] { return self->trackedObjectOffset.z; },
                                [self](const float& v) { self->trackedObjectOffset.z = v; }, to, duration);
}

}  // namespace engine

/*
 * Moves the camera a share of the way each frame towards the target's position plus the camera's
 * own starting position.
 */
#include "island/FollowCamera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(FollowCamera);
QF_REGISTER_COMPONENT(FolllowCamera);

void FollowCamera::Deserialize(engine::FieldReader& reader) {
    reader("target", target);
    reader("cameraMoveSpeed", cameraMoveSpeed);
}

void FollowCamera::Start() { cameraInitPos = transform().position(); }

void FollowCamera::Update() {
    engine::GameObject* t = target.get();
    if (!t) return;
    // Speed 10 at 0.02 seconds covers 0.2 of the gap; a long frame is capped at 1, so the camera
    // cannot overshoot.
    const float k = std::clamp(cameraMoveSpeed * gameObject().world().time().deltaTime, 0.0f, 1.0f);
    transform().setPosition(engine::Vec3::Lerp(transform().position(), t->transform().position() + cameraInitPos, k));
}

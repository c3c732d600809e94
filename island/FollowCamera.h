#pragma once
// A camera that trails a target: the offset it starts with is kept, and each frame it closes in
// on target + offset by cameraMoveSpeed x frame time. FolllowCamera is the same under the name
// older scenes use.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class FollowCamera : public engine::Component {
public:
    FollowCamera() { EnableUpdate(); }
    engine::Ref<engine::GameObject> target;
    engine::Vec3 cameraInitPos;
    float cameraMoveSpeed = 10;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Start() override;
    void Update() override;
};

class FolllowCamera : public FollowCamera {};

#pragma once
// Plays a camera-shake animation when "CameraShake" names this camera: data = [camera id, type].
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventKey.h"

namespace engine { class Animator; }

class VorlakCameraShake : public engine::Component {
public:
    int cameraID = 0;
    engine::Ref<engine::Animator> cameraAnimator;

    void Event_CameraShake(net::quillfen::CameraShakeArgs data);
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

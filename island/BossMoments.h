#pragma once
// The boss's two moments: its island's arrival shakes the camera, and its fall throws a burst
// over its island, plays its sound and runs the world slowly for a moment.
#include "engine/core/Component.h"

enum class ReportType : int32_t;

class BossMoments : public engine::Component {
public:
    float arrivalShake = 0.7f, arrivalShakeTime = 0.6f;
    float fallShake = 0.5f, fallShakeTime = 0.8f;
    float slowScale = 0.3f, slowSeconds = 0.9f;  // real seconds
    int burstCount = 60;

    // The boss island has hit the player's ground.
    static void Arrived();
    bool slowMotion() const { return slowLeft_ > 0; }

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnStageOver(ReportType result);
    void OnClearStage();
    void EndSlowMotion();

    float slowLeft_ = 0;
};

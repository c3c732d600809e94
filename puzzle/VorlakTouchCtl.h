#pragma once
// Turns the first finger (or the mouse) on the puzzle view into the stage controller's pick-up,
// drag and drop. A press on a UI element never picks a block.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class Camera; }

enum class VorlakTouchDownMode : int32_t { Default = 0, UI = 1, Island = 2, None = 3 };

class VorlakTouchCtl : public engine::Component {
public:
    static engine::Ref<VorlakTouchCtl> Instance;

    float moveSpeed = 2;
    bool isCanControl = true;
    bool isPointDown = false;
    engine::Vec3 startMousePoint, preTouchPoint;

    VorlakTouchDownMode GetCurrentTouchMode(engine::Vec2 screen) const;
    // The point on the finger plane under a screen point; nothing when the plane is missed.
    std::optional<engine::Vec3> GetFingerPoint(engine::Vec2 screen) const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

private:
    void PointDown(engine::Vec2 screen);
    void PointMove(engine::Vec2 screen);
    void PointUp();
    engine::Camera* ViewCamera() const;

    bool havePreTouch_ = false;
};

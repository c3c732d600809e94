#pragma once
// Turns the first finger (or the mouse) on the puzzle view into the stage controller's pick-up,
// drag and drop. A press on a UI element never picks a block.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class Camera; }
class VorlakBlockCotroller;

enum class VorlakTouchDownMode : int32_t { Default = 0, UI = 1, Island = 2, None = 3 };

class VorlakTouchCtl : public engine::Component {
public:
    static engine::Ref<VorlakTouchCtl> Instance;

    // The held block's travel per unit of finger travel on the board. One to one: measured over
    // random drags, any other gain lets the block drift from the finger and the player lose it.
    float moveSpeed = 1;
    // How far above the finger the held block rides (reference-canvas units, 1080 wide), so the
    // finger never hides the block or the cells it would take.
    float fingerLift = 200;
    // How far above the board the held block hangs: just clear of the board cells' colliders, so
    // the cells straight under it are also the cells it covers on screen.
    float holdHeight = 0.2f;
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
    // Puts the held block's centre on the board point under the lifted finger.
    void FollowFinger(engine::Vec2 screen);
    // The held block draws smaller and over everything, so the landing cells show around it.
    void SetHeldLook(bool held);

    bool havePreTouch_ = false;
    engine::Ref<VorlakBlockCotroller> held_;
    engine::Vec3 grab_;
};

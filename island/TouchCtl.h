#pragma once
// Turns the engine's pointer events into lifting, dragging and dropping island blocks. One
// pointer at a time: the first finger (or the mouse) that presses owns the drag until it is
// released; other fingers are ignored. A press that starts on the interface never reaches the
// world. The held block follows the point where the pointer's ray meets the plane the block rides
// on, so it stays under the finger whatever the camera does.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class IslandController;
namespace engine {
class Camera;
}

enum class TouchDownMode : int32_t { Default = 0, UI = 1, Island = 2, None = 3 };

class TouchCtl : public engine::Component {
public:
    static engine::Ref<TouchCtl> Instance;

    bool isCanControl = true;
    bool isTouchUI = false;
    bool isPointDown = false;
    engine::Vec2 startMousePoint, preTouchPoint;
    engine::Ref<IslandController> touchIsland;
    bool isTouchIsland = false;
    std::function<void()> OnTouchDown, OnTouchMove, OnTouchUp;
    // The camera the pointer looks through; the main camera when the scene names none.
    engine::Ref<engine::Camera> touchCamera;
    engine::Camera* TouchCamera() const;

    void Deserialize(engine::FieldReader& reader) override;

    void PointDown(engine::Vec2 screen);
    void PointMove(engine::Vec2 screen);
    void PointUp();
    TouchDownMode GetCurrentTouchMode(engine::Vec2 screen) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<engine::Vec3> OnDragPlane(engine::Vec2 screen) const;
    int fingerId_ = -1;  // the pointer that owns the current press
};

/*
 * Feeds one finger's presses, moves and releases to GameCtl as the pick-up, drag and drop of an
 * island block. Update picks the owning finger and calls PointDown, PointMove and PointUp in event
 * order. PointDown alone decides what a press is, interface, world or nothing, and stores that in
 * isTouchUI and isTouchIsland, which the other two obey until the release clears them.
 */
#include "island/TouchCtl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "island/DragRules.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"
#include "island/IslandLayers.h"

QF_REGISTER_COMPONENT(TouchCtl);

using engine::Vec2;
using engine::Vec3;

engine::Ref<TouchCtl> TouchCtl::Instance;

void TouchCtl::Deserialize(engine::FieldReader& r) { r("touchCamera", touchCamera); }

engine::Camera* TouchCtl::TouchCamera() const { return touchCamera ? touchCamera.get() : engine::Camera::main(); }

void TouchCtl::Awake() {
    Instance = engine::Ref<TouchCtl>(this);
    EnableUpdate();
}

void TouchCtl::OnDestroy() {
    // Another controller may have taken Instance over in its own Awake, so only the current holder
    // clears it.
    if (Instance.get() == this) Instance.reset();
}

void TouchCtl::Update() {
    engine::InputSystem* input = engine::InputSystem::Current();
    // While control is off the press state stays frozen; a finger that left in the meantime is
    // released by the check after the loop once control returns.
    if (!isCanControl || !input) return;
    // Each press, move and release in the order it came: a slow frame that brings the press and
    // the first moves, or the last moves and the release, together still lifts the block where
    // the finger went down and drops it where the finger let go.
    for (const engine::PointerEvent& e : input->pointerEvents()) {
        if (fingerId_ < 0) {
            if (e.phase != engine::TouchPhase::Began) continue;
            fingerId_ = e.fingerId;
            PointDown(e.position);
            isPointDown = true;
            continue;
        }
        if (e.fingerId != fingerId_) continue;
        if (e.phase == engine::TouchPhase::Moved) PointMove(e.position);
        if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Canceled) {
            // PointUp takes no position, so the last stretch up to the release point has to be
            // applied first.
            PointMove(e.position);
            PointUp();
            isPointDown = false;
            fingerId_ = -1;
        }
    }
    if (fingerId_ >= 0 && !input->FindTouch(fingerId_)) {
        // The pointer vanished without an end: treat it as released.
        PointUp();
        isPointDown = false;
        fingerId_ = -1;
    }
}

TouchDownMode TouchCtl::GetCurrentTouchMode(Vec2 screen) const {
    engine::UISystem* ui = engine::UISystem::Current();
    if (ui && engine::World::HasCurrent() && !ui->RaycastAll(engine::World::Current(), screen).empty()) return TouchDownMode::UI;
    return TouchDownMode::Default;
}

std::optional<Vec3> TouchCtl::OnDragPlane(Vec2 screen) const {
    engine::Camera* cam = TouchCamera();
    if (!cam) return std::nullopt;
    // Without a GameCtl the drag plane lies at height 0.
    const float height = GameCtl::Instance ? GameCtl::Instance->heldHeight : 0.0f;
    return DragRules::OnPlane(cam->ScreenPointToRay(screen), height);
}

void TouchCtl::PointDown(Vec2 screen) {
    isTouchIsland = false;
    touchIsland.reset();
    if (GetCurrentTouchMode(screen) == TouchDownMode::UI) {
        isTouchUI = true;
    } else {
        isTouchUI = false;
        engine::Camera* cam = TouchCamera();
        const uint32_t mask = (1u << IslandLayers::Ground()) | (1u << IslandLayers::Island());
        if (cam) {
            if (auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(screen), 1000, mask)) {
                if (hit->collider) touchIsland = engine::Ref<IslandController>(hit->collider->gameObject().GetComponentInParent<IslandController>());
                if (GameCtl* game = GameCtl::Instance.get()) game->TouchDown(touchIsland.get());
                // True for a hit on either layer: with no IslandController above the collider,
                // touchIsland is null and the press still counts as a drag.
                isTouchIsland = true;
            }
        }
    }
    startMousePoint = preTouchPoint = screen;
    if (OnTouchDown) OnTouchDown();
}

void TouchCtl::PointMove(Vec2 screen) {
    if (isTouchUI || !isTouchIsland) return;
    if (screen.x == preTouchPoint.x && screen.y == preTouchPoint.y) return;
    const auto from = OnDragPlane(preTouchPoint);
    const auto to = OnDragPlane(screen);
    // Stored before the check below: if it stayed at a point whose ray misses the plane, later
    // moves would keep failing on it.
    preTouchPoint = screen;
    if (!from || !to) return;
    // The stage moves the block by minus this, so the block goes where the finger went.
    if (GameCtl* game = GameCtl::Instance.get()) game->MoveTouchIsland(*from - *to);
    if (OnTouchMove) OnTouchMove();
}

void TouchCtl::PointUp() {
    if (isTouchUI) {
        isTouchUI = false;
        return;
    }
    if (!isTouchIsland) return;
    // Listeners run while touchIsland is still set; it is cleared only after GameCtl has handled
    // the drop.
    if (OnTouchUp) OnTouchUp();
    if (GameCtl* game = GameCtl::Instance.get()) game->TouchUp(touchIsland.get());
    touchIsland.reset();
    isTouchIsland = false;
}

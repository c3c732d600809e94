/*
 * Polls the first touch every frame and turns its phases into press, move and release calls on the
 * stage controller. A press may pick a block already on the board, using a ray against the ground
 * layer. Moves use a second ray against the finger plane and pass on the distance travelled since
 * the last point. The pressed flag and the previous finger point carry the gesture from one frame
 * to the next, so a release is acted on only after a press.
 */
#include "puzzle/VorlakTouchCtl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakGameCtl.h"

QF_REGISTER_COMPONENT(VorlakTouchCtl);

using engine::Ref;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

Ref<VorlakTouchCtl> VorlakTouchCtl::Instance;

namespace {
constexpr float kRayLength = 1000.0f;
constexpr int kUILayer = 5;
}  // namespace

void VorlakTouchCtl::Deserialize(engine::FieldReader& r) { r("moveSpeed", moveSpeed); }

void VorlakTouchCtl::Awake() {
    Instance = Ref<VorlakTouchCtl>(this);
    isCanControl = true;
    EnableUpdate(0);
}

void VorlakTouchCtl::OnDestroy() {
    if (Instance.get() == this || !Instance) Instance.reset();
}

void VorlakTouchCtl::OnApplicationPause(bool paused) {
    // A finger interrupted by the system lets go of the block rather than leaving it hanging.
    if (paused && isPointDown) {
        // The release runs before the flag is cleared, and with the flag down a late Ended phase
        // cannot release a second time.
        PointUp();
        isPointDown = false;
    }
}

// Prefers the puzzle camera and uses the main camera when the rig or its camera is absent, so the
// result can still be null.
engine::Camera* VorlakTouchCtl::ViewCamera() const {
    if (auto* ctl = VorlakCameraCtl::Instance.get())
        if (auto* cam = ctl->PuzzleCamera()) return cam;
    return engine::Camera::main();
}

void VorlakTouchCtl::Update() {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    // While control is off, touches are not read at all, so a whole phase such as Began can pass
    // unseen.
    if (!game || game->currentStageID == -1 || !isCanControl) return;
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input || input->touches().empty()) return;
    const engine::Touch& t = input->touches().front();
    switch (t.phase) {
        case TouchPhase::Began:
            PointDown(t.position);
            isPointDown = true;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (isPointDown) PointMove(t.position);
            else {
                // The finger is down but its Began was not handled, for instance because control
                // was off then. This frame counts as the press.
                PointDown(t.position);
                isPointDown = true;
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (isPointDown) PointUp();
            isPointDown = false;
            break;
    }
}

VorlakTouchDownMode VorlakTouchCtl::GetCurrentTouchMode(Vec2 screen) const {
    engine::UISystem* ui = engine::UISystem::Current();
    if (!ui || !engine::World::HasCurrent()) return VorlakTouchDownMode::Default;
    // Only hits on the UI layer count as UI. A hit on another layer leaves the touch free to pick
    // a block.
    for (engine::GameObject* hit : ui->RaycastAll(engine::World::Current(), screen))
        if (hit && hit->layer() == kUILayer) return VorlakTouchDownMode::UI;
    return VorlakTouchDownMode::Default;
}

std::optional<Vec3> VorlakTouchCtl::GetFingerPoint(Vec2 screen) const {
    engine::Camera* cam = ViewCamera();
    if (!cam) return std::nullopt;
    auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(screen), kRayLength, PuzzleLayers::Mask(PuzzleLayers::TouchPlan()));
    if (!hit) return std::nullopt;
    return hit->point;
}

void VorlakTouchCtl::PointDown(Vec2 screen) {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    engine::Camera* cam = ViewCamera();
    if (game && cam && GetCurrentTouchMode(screen) == VorlakTouchDownMode::Default) {
        // Without a render system the shift stays zero and the ray goes through the touched point
        // itself.
        float shift = 0;
        if (auto* rs = engine::World::Current().GetSystem<engine::RenderSystem>())
            shift = VorlakCameraCtl::VerticalShift(rs->screenWidth(), rs->screenHeight());
        // Only the picking ray is shifted. The finger plane below is tested at the unshifted
        // position, as it is in every later move.
        Vec2 p{screen.x, screen.y + shift};
        auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(p), kRayLength, PuzzleLayers::Mask(PuzzleLayers::Ground()));
        if (hit && hit->collider) {
            // Only blocks on the board are picked from the scene; offered and bag blocks come
            // through their buttons.
            auto* block = hit->collider->gameObject().GetComponentInParent<VorlakBlockCotroller>();
            if (block && block->isInCar) game->SelectBlock(block->id);
        }
    }
    // Recorded even when no block was picked here, because a block chosen through a button is
    // dragged by the same finger.
    auto finger = GetFingerPoint(screen);
    // Remembers whether the press hit the plane. The zero vector stored on a miss is a filler and
    // must not be used as a starting point.
    havePreTouch_ = finger.has_value();
    startMousePoint = preTouchPoint = finger.value_or(Vec3{});
}

void VorlakTouchCtl::PointMove(Vec2 screen) {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    if (!game || !game->currentSelBlock) return;
    auto finger = GetFingerPoint(screen);
    if (!finger) return;  // off the plane: the block waits where it is
    // The first point found after a missed press only sets the reference. Measuring from the
    // filler would make the block jump.
    if (!havePreTouch_) {
        preTouchPoint = *finger;
        havePreTouch_ = true;
        return;
    }
    Vec3 delta = (*finger - preTouchPoint) * moveSpeed;
    // The controller is handed the negated movement. With moveSpeed 2, a finger step of 0.5 in x
    // arrives as -1.
    game->MoveTouchIsland(Vec3{} - delta);
    // Moving the reference along makes each delta cover one step; otherwise earlier movement would
    // be added again.
    preTouchPoint = *finger;
}

void VorlakTouchCtl::PointUp() {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    // A press that selected nothing ends here without a release.
    if (game && game->currentSelBlock) game->ReleaseTouchIsland();
}

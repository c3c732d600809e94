#include "puzzle/VorlakTouchCtl.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakBlockItem.h"
#include "puzzle/VorlakCar.h"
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
// The held block's look: its cells shrink so a rim of the landing marker shows round each one,
// and they draw over the markers, which draw over every placed block.
constexpr float kHeldCellScale = 0.72f;
constexpr int kHeldSortingOrder = 6;
constexpr int kCellSortingOrder = 3;

// Where a screen ray meets the level plane at height y; nothing when it runs parallel or away.
std::optional<Vec3> OnLevel(const engine::Camera& cam, Vec2 screen, float y) {
    engine::Ray ray = cam.ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-5f) return std::nullopt;
    const float t = (y - ray.origin.y) / ray.direction.y;
    if (t <= 0) return std::nullopt;
    return ray.origin + ray.direction * t;
}
}  // namespace

void VorlakTouchCtl::Deserialize(engine::FieldReader& r) {
    r("moveSpeed", moveSpeed); r("fingerLift", fingerLift); r("holdHeight", holdHeight);
}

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
    if (held_ && (!game || held_.get() != game->currentSelBlock.get() || game->GetStep() != VorlakGameStpe::Puzzle)) {
        SetHeldLook(false);
        held_.reset();
    }
    if (!game || game->currentStageID == -1 || !isCanControl) return;
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input || input->touches().empty()) return;
    const engine::Touch& t = input->touches().front();
    // The first finger's presses, moves and release in the order they came, so a slow frame
    // that brings several of them still picks, carries and drops the block as the finger did.
    bool heard = false;
    for (const engine::PointerEvent& e : input->pointerEvents()) {
        if (e.fingerId != t.fingerId) continue;
        heard = true;
        switch (e.phase) {
            case TouchPhase::Began:
                PointDown(e.position);
                isPointDown = true;
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (isPointDown) PointMove(e.position);
                else {
                    PointDown(e.position);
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
    if (heard || t.phase != TouchPhase::Stationary) return;
    // A finger held still: it keeps the block under it, or is taken as a press once the stage
    // lets the player act.
    if (isPointDown) PointMove(t.position);
    else {
        PointDown(t.position);
        isPointDown = true;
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
        float shift = 0;
        if (auto* rs = engine::World::Current().GetSystem<engine::RenderSystem>())
            shift = VorlakCameraCtl::VerticalShift(rs->screenWidth(), rs->screenHeight());
        Vec2 p{screen.x, screen.y + shift};
        auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(p), kRayLength, PuzzleLayers::Mask(PuzzleLayers::Ground()));
        if (hit && hit->collider) {
            // Only blocks on the board are picked from the scene; offered and bag blocks come
            // through their buttons.
            auto* block = hit->collider->gameObject().GetComponentInParent<VorlakBlockCotroller>();
            if (block && block->isInCar) game->SelectBlock(block->id);
        }
    }
    auto finger = GetFingerPoint(screen);
    havePreTouch_ = finger.has_value();
    startMousePoint = preTouchPoint = finger.value_or(Vec3{});
    // A block picked from the board comes up above the finger at once.
    if (game && game->currentSelBlock) FollowFinger(screen);
}

void VorlakTouchCtl::PointMove(Vec2 screen) {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    if (!game || !game->currentSelBlock) return;
    if (auto finger = GetFingerPoint(screen)) {
        preTouchPoint = *finger;
        havePreTouch_ = true;
    }
    FollowFinger(screen);
}

void VorlakTouchCtl::FollowFinger(Vec2 screen) {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    VorlakBlockCotroller* block = game ? game->currentSelBlock.get() : nullptr;
    engine::Camera* cam = ViewCamera();
    if (!block || !cam || game->GetStep() != VorlakGameStpe::Puzzle) return;
    float scale = 0.5f;
    if (auto* rs = engine::World::Current().GetSystem<engine::RenderSystem>()) scale = static_cast<float>(rs->screenWidth()) / 1080.0f;
    VorlakCar* board = game->baseBoard.get();
    const float level = (board ? board->transform().position().y : 0.0f) + holdHeight;
    auto at = OnLevel(*cam, Vec2{screen.x, screen.y - fingerLift * scale}, level);
    if (!at) return;  // the lifted finger is off the board's plane: the block waits where it is
    if (held_.get() != block) {
        // A new hold: the block's centre comes to the lifted finger, whatever the gain.
        held_ = block;
        grab_ = *at;
        SetHeldLook(true);
    }
    const Vec3 want = grab_ + (*at - grab_) * moveSpeed;
    Vec3 centre = block->BlocksCenter();
    centre.y = block->transform().position().y;
    game->MoveTouchIsland(centre - want);
}

void VorlakTouchCtl::SetHeldLook(bool held) {
    VorlakBlockCotroller* block = held_.get();
    if (!block) return;
    for (const auto& item : block->blockItems) {
        VorlakBlockItem* cell = item.get();
        engine::GameObject* tile = cell ? cell->BlockItemSprite.get() : nullptr;
        if (!tile) continue;
        const float s = held ? kHeldCellScale : 1.0f;
        tile->transform().setLocalScale(Vec3{s, 1, s});
        if (auto* r = tile->GetComponent<engine::Renderer>()) r->sortingOrder = held ? kHeldSortingOrder : kCellSortingOrder;
    }
}

void VorlakTouchCtl::PointUp() {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    // The block lands where the last frame showed it: the release point itself moves nothing.
    if (game && game->currentSelBlock) game->ReleaseTouchIsland();
    SetHeldLook(false);
    held_.reset();
}

// The stage controller's handling of the held block: lifting it, following the finger, checking
// the drop, flying a refused drop home, landing an accepted one and resolving the landing by the
// block's kind, and the colliders and markers that go with it.
#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/CameraCtl.h"
#include "island/DragRules.h"
#include "island/GameCtl.h"
#include "island/GameCtlParts.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"
#include "island/IslandShadow.h"
#include "island/IslandStageRules.h"
#include "island/StageHud.h"
#include "island/StageSceneCtl.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using namespace gamectl_parts;

// Linear search over islandBlocks. An unknown id gives nullptr, so TouchDown refuses an island
// that has no block record.
std::shared_ptr<IslandData> GameCtl::FindBlock(int id) const {
    for (const auto& b : islandBlocks)
        if (b->id == id) return b;
    return nullptr;
}

// Lifts a block if the rules allow it. isCanTouch is cleared first, so every early return leaves
// the touch without permission to move or drop anything.
void GameCtl::TouchDown(IslandController* island) {
    isCanTouch = false;
    if (!island) return;
    std::shared_ptr<IslandData> b = FindBlock(island->ID());
    if (!b || !Ctl(b)) return;
    const bool onTarget = Contains(rangeIslandBlocks, b);
    if (!IslandStageRules::MayLift({currentGameStep, touchIsland != nullptr, blocksArrived_, island->ID(), onTarget})) return;
    isCanTouch = true;
    touchIsland = b;
    // The drop counts as refused until UpdateDropCheck says otherwise. That method returns early
    // when the player or target island is missing, and the flag then stays true.
    isHaveErrorBlock = true;

    // A block lifted off the target gives its cells back. This must come before ReflashCollider,
    // ReflashEmpty and UpdateDropCheck, which build the combined grid from composeIslands: with
    // the entry still there, the block would collide with its own old place.
    auto entry = std::find_if(composeIslands.begin(), composeIslands.end(), [&](const TempIslandData& t) { return t.island == b; });
    if (entry != composeIslands.end()) {
        composeIslands.erase(entry);
        EventCenter::Instance().EventTrigger(EventKey::RemoveANewBlockSuccess, b);
    }
    if (currentGameStep == GameStep::Free && onTarget) {
        // Must run before the erase below, because ResetSolderPos walks rangeIslandBlocks and
        // would miss the soldiers of the block being lifted.
        ResetSolderPos();
        Erase(rangeIslandBlocks, b);
        freeIslandBlocks.push_back(b);
        UnregisterSoldiers(*b);
        Rescan();
    }
    if (isOpenGuide) ShowGuideIsland(*b);
    ReflashCollider();
    ReflashEmpty();

    IslandController* c = Ctl(b);
    StageSceneCtl* scene = Scene();
    // Shifts the block once, at the lift. Later moves are relative, so the lead lasts for the
    // whole drag: with touchLiftAhead 3, a block at (10, 0, 8) starts at (7, 0, 5).
    c->transform().setPosition(c->transform().position() + Vec3{-touchLiftAhead, 0, -touchLiftAhead});
    if (scene) {
        c->transform().SetParent(ContainerOf(scene->blockIslandContainer), true);
        scene->PlayeTouchIslandUpAnimation(c->IslandCenter(), c->transform());
    }
    ApplyLiftedLook(*b);
    DropShadow();
    shadow_ = Ref<IslandShadow>(IslandShadow::Cast(*c, scene ? &scene->transform() : nullptr));
    EventCenter::Instance().EventTrigger(EventKey::TouchSelectIsland);
    if (CameraCtl* cam = CameraCtl::Instance.get()) cam->ChangeToPazzleCameraPos();
    // Gives the snap, the fit and the markers a value at once, before the first move arrives.
    UpdateDropCheck();
}

// Every type but Resource, Player blocks included, gets the enemy touch material. What is switched
// off here is switched back on when the drop ends, partly in TouchUp and partly in
// FinishFailedDrop or OnTouchUpFinished, so a new change here needs its counterpart on both paths.
void GameCtl::ApplyLiftedLook(IslandData& block) {
    IslandController* c = block.controller.get();
    if (!c) return;
    c->ChangeIslandMaterial(block.type == IslandType::Resource ? IslandType::TouchIslandResource : IslandType::TouchIslandEnemy);
    c->SetIsInWarZone(false);
    c->ChangeIslandType(false);
    c->CloseDynamicFinder();
    c->CloseGroune();
    c->SetIslandScale(1);
    c->SetIsShowWave(false);
}

void GameCtl::MoveTouchIsland(Vec3 moveDir) {
    if (!IslandStageRules::MayMoveHeld(currentGameStep, isCanTouch, touchIsland != nullptr, landing_)) return;
    // A pointer that did not move gives no direction; skipping keeps the block where it is.
    if (moveDir.SqrLength() < 1e-12f || !std::isfinite(moveDir.x) || !std::isfinite(moveDir.z)) return;
    IslandController* c = Ctl(touchIsland);
    if (!c) return;
    // moveDir is subtracted, so callers pass the opposite of the wanted movement: (1, 0, 0) takes
    // the block one unit toward negative x.
    c->transform().setPosition(c->transform().position() - moveDir);
    UpdateDropCheck();
}

// Works out, from the block's current place, everything TouchUp needs to decide the drop: ir, jr,
// touchTargetPos, outOfReach_ and isHaveErrorBlock. It runs at the lift, after each move and once
// more at the release.
void GameCtl::UpdateDropCheck() {
    IslandController* c = Ctl(touchIsland);
    IslandController* p = Ctl(playerIsland);
    IslandController* t = Ctl(targetIsland);
    if (!c || !p || !t) return;
    IslandController* markers = Ctl(touchPosIsland);
    if (markers) markers->HideAllTouchIslandPos();
    const DropSnap snap = DragRules::Snap(c->transform().position(), p->transform().position());
    ir = snap.ir;
    jr = snap.jr;
    // Still relative to the player island here. TouchUp adds that island's position once, right
    // after a fresh call of this method; adding it twice would land the block in the wrong place.
    touchTargetPos = snap.touchTargetPos;
    const DropFit fit = DragRules::Fit(c->GetIslandData(), t->GetIslandData(), p->GetIslandData(), ir, jr);
    // Reach matters only for an Enemy block that otherwise fits, since its guards have to be
    // fought. Other types may land wherever the fit allows.
    outOfReach_ = !fit.error && touchIsland->type == IslandType::Enemy &&
                  !DragRules::Reaches(fit, DragRules::CombinedGrid(p->GetIslandData(), composeIslands), p->GetIslandData());
    if (markers)
        for (const auto& cell : fit.cells) {
            // The marker island is a 20 by 20 grid, and the shift by 5 leaves room for cells at
            // negative indices: target cell (-2, 3) uses marker (3, 8), and targets -5 to 14 map
            // to 0 to 19. When the block is out of reach, even its allowed cells get the refusing
            // marker.
            if (cell.fit == CellFit::Allowed && !outOfReach_) markers->ShowAllowTouchIslandPos(cell.target.i + 5, cell.target.j + 5);
            else if (cell.fit != CellFit::Neither) markers->ShowNotAllowTouchIslandPos(cell.target.i + 5, cell.target.j + 5);
        }
    isHaveErrorBlock = fit.error || outOfReach_;
    if (isOpenGuide) {
        // In guide mode an offset of (0, 0) counts as not placed yet: the markers just shown are
        // hidden again and the right effect takes the place of the guide.
        if (ir != 0 || jr != 0) {
            t->ShowGuide(c->GetIslandData());
            t->HideRightEffect();
        } else {
            if (markers) markers->HideAllTouchIslandPos();
            t->HideGuide(c->GetIslandData());
            t->ShowRightEffect(c->GetIslandData());
        }
    }
}

// Ends the drag in one of two ways: a refused block flies home and FinishFailedDrop closes the
// drop, an accepted one is entered in the lists and OnTouchUpFinished closes it. The argument is
// ignored; the block concerned is touchIsland.
void GameCtl::TouchUp(IslandController*) {
    if (!IslandStageRules::MayMoveHeld(currentGameStep, isCanTouch, touchIsland != nullptr, landing_)) return;
    isCanTouch = false;
    std::shared_ptr<IslandData> b = touchIsland;
    IslandController* c = Ctl(b);
    StageSceneCtl* scene = Scene();
    if (!c) {
        touchIsland.reset();
        return;
    }
    if (isOpenGuide) HideGuideIsland(*b);
    if (CameraCtl* cam = CameraCtl::Instance.get()) cam->ChangeToNormalCameraPos();
    // A tap without any move is checked like a drag: from where the block is now.
    UpdateDropCheck();
    // Remembers the step to return to. The stage stays in IslandDown while the block flies or
    // lands, and the finishing method puts preGameStep back, except that an Enemy landing goes on
    // to Fight.
    preGameStep = currentGameStep;
    currentGameStep = GameStep::IslandDown;
    DropShadow();
    engine::Transform* blocks = scene ? ContainerOf(scene->blockIslandContainer) : nullptr;

    if (isHaveErrorBlock) {
        if (IslandController* p = Ctl(playerIsland); p && Ctl(targetIsland))
            if (StageHud* hud = StageHud::Current()) {
                // UpdateDropCheck keeps only the flags, so the fit is computed again to word the
                // tip. outOfReach_ is asked first because in that case the fit itself has no error
                // to report.
                const DropFit fit = DragRules::Fit(c->GetIslandData(), Ctl(targetIsland)->GetIslandData(), p->GetIslandData(), ir, jr);
                if (outOfReach_) hud->ShowTip(DragRules::OutOfReachTip);
                else if (std::string tip = DragRules::RefusalTip(fit, p->GetIslandData()); !tip.empty()) hud->ShowTip(tip);
            }
        c->SetIslandScale(scene ? scene->isladBlockInitScale : 0.5f);
        c->transform().SetParent(blocks, true);
        if (scene) scene->InitTouchMoveAnimation();
        // touchIsland stays set during the half second of flight, since FinishFailedDrop takes the
        // block from it. No list needs undoing: TouchDown already took the block out of
        // composeIslands, and it is not put back.
        auto flyBack = engine::Tweens::Move(c->transform(), b->initPos, 0.5f);
        if (session()) session()->Track(flyBack.OnComplete(session()->Bind("flyBack", [this] { FinishFailedDrop(); })));
        return;
    }

    IslandController* p = Ctl(playerIsland);
    // Turns the snapped offset into a world position.
    touchTargetPos = touchTargetPos + (p ? p->transform().position() : Vec3::Zero());
    c->transform().SetParent(blocks, true);
    if (scene) {
        scene->PlayeTouchIslandDownAnimation(touchTargetPos);
        if (GameObject* lift = scene->TouchMove.get()) {
            c->transform().SetParent(&lift->transform(), true);
            // Takes the height of the lift object the block now hangs on, so the block comes down
            // with it. OnTouchUpFinished sets the height to 0 at the end.
            touchTargetPos.y = lift->transform().position().y;
        }
    }
    c->transform().setPosition(touchTargetPos);
    if (IslandController* m = Ctl(touchPosIsland)) m->HideAllTouchIslandPos();
    if (IslandController* t = Ctl(targetIsland)) {
        t->HideRightEffect();
        t->HideEmptys(c->GetIslandData(), 0, 0, ir, -jr);
    }
    usedBlockIDs.push_back(b->id);
    c->OpenGround();
    c->CreateDropDownEffect();
    // Must be entered before ReflashCollider below, which reads composeIslands to treat the block
    // as part of the joined ground.
    composeIslands.push_back({b, ir, jr});
    rangeIslandBlocks.push_back(b);
    Erase(freeIslandBlocks, b);
    ReflashCollider();
    // Tells OnTouchUpFinished that an accepted drop is under way. touchIsland is kept until then.
    landing_ = true;
}

// Runs the same reach test as UpdateDropCheck, but on a given grid and offset, without changing
// the held block's state. The parameters hide the members ir and jr. Without a player or target
// island the answer is false.
bool GameCtl::DropReachesArmy(const IntGrid& block, int ir, int jr) const {
    IslandController* p = Ctl(playerIsland);
    IslandController* t = Ctl(targetIsland);
    if (!p || !t) return false;
    const DropFit fit = DragRules::Fit(block, t->GetIslandData(), p->GetIslandData(), ir, jr);
    return DragRules::Reaches(fit, DragRules::CombinedGrid(p->GetIslandData(), composeIslands), p->GetIslandData());
}

IslandShadow* GameCtl::HeldShadow() const { return shadow_.get(); }

void GameCtl::DropShadow() {
    if (IslandShadow* s = shadow_.get()) engine::Object::Destroy(&s->gameObject());
    shadow_.reset();
}

// Runs when the refused block is home. The hold is released and the step restored before the event
// goes out, so listeners find the stage ready for the next lift.
void GameCtl::FinishFailedDrop() {
    std::shared_ptr<IslandData> b = touchIsland;
    if (IslandController* c = Ctl(b)) {
        c->ChangeIslandMaterial(b->type);
        c->OpenGround();
        c->SetIsShowWave(true);
        if (StageSceneCtl* scene = Scene()) c->transform().SetParent(ContainerOf(scene->blockIslandContainer), true);
    }
    if (IslandController* m = Ctl(touchPosIsland)) m->HideAllTouchIslandPos();
    if (IslandController* t = Ctl(targetIsland)) t->HideRightEffect();
    touchIsland.reset();
    currentGameStep = preGameStep;
    EventCenter::Instance().EventTrigger(EventKey::TouchUnSelectIsland);
}

void GameCtl::OnTouchUpFinished() {
    // A refused drop is in IslandDown too, but without landing_, so the signal does nothing for
    // it. Clearing the flag also makes a repeated signal harmless.
    if (!landing_ || currentGameStep != GameStep::IslandDown) return;
    landing_ = false;
    std::shared_ptr<IslandData> b = touchIsland;
    touchIsland.reset();
    IslandController* c = Ctl(b);
    StageSceneCtl* scene = Scene();
    if (!c) {
        currentGameStep = preGameStep;
        return;
    }
    if (IslandController* p = Ctl(playerIsland); p && scene) p->transform().SetParent(ContainerOf(scene->playerIslandContainer), true);
    if (scene) {
        c->transform().SetParent(ContainerOf(scene->blockIslandContainer), true);
        scene->InitTouchMoveAnimation();
    }
    // Landed exactly on the target cells, on the sea.
    c->transform().setPosition(Vec3{touchTargetPos.x, 0, touchTargetPos.z});
    c->ChangeIslandMaterial(b->type);
    if (IslandController* m = Ctl(touchPosIsland)) m->HideAllTouchIslandPos();
    if (IslandController* t = Ctl(targetIsland)) t->HideRightEffect();
    c->OpenDynamicFinder();
    AudioMgr::Instance().PlaySE(SE::IslandDown);

    // An Enemy block is announced with a null block, because it still has to be won; other types
    // are announced with the block itself.
    std::shared_ptr<IslandData> published = b;
    switch (b->type) {
        case IslandType::Player:
            RegisterSoldiers(*b);
            currentGameStep = preGameStep;
            c->SetIsShowWave(true);
            c->SetIsInWarZone(true);
            c->ChangeIslandType(true);
            break;
        case IslandType::Enemy:
            c->SetIsInWarZone(true);
            c->ChangeIslandType(true);
            c->SetIsShowWave(true);
            RegisterMonsters(*b);
            currentGameStep = GameStep::Fight;
            published.reset();
            break;
        default:
            OccupyIsland(b->id);
            c->ChangeIslandType(true);
            c->SetIsShowWave(true);
            currentGameStep = preGameStep;
            break;
    }
    EventCenter::Instance().EventTrigger(EventKey::AddANewBlockSuccess, published);
    if (b->type == IslandType::Enemy) {
        // Loses only if living guards remain. With no guards left the block can be won even by an
        // army that cannot fight, which WinBlockIfCleared below takes care of.
        if (!AnyPlayerUnitCanFight() && HasLivingGuards(*b)) {
            // Nobody left to fight the guards: the stage cannot go on.
            StageLose();
            return;
        }
        WinBlockIfCleared(*b);
    }
    CheckResult();
    Rescan();
    EventCenter::Instance().EventTrigger(EventKey::TouchUnSelectIsland);
}

void GameCtl::ShowGuideIsland(const IslandData& island) {
    if (IslandController* t = Ctl(targetIsland); t && island.sourceData) t->ShowGuide(*island.sourceData);
}

void GameCtl::HideGuideIsland(const IslandData& island) {
    if (IslandController* t = Ctl(targetIsland); t && island.sourceData) t->HideGuide(*island.sourceData);
}

// Joined islands all get the same combined grid, each with its own offset and the player island at
// (0, 0). Free blocks are not part of it and refresh on their own. Call this after each change of
// composeIslands.
void GameCtl::ReflashCollider() {
    IslandController* p = Ctl(playerIsland);
    if (!p) return;
    const IntGrid combined = DragRules::CombinedGrid(p->GetIslandData(), composeIslands);
    p->ReflashCollider(combined, 0, 0);
    for (const auto& d : composeIslands)
        if (IslandController* c = Ctl(d.island)) c->ReflashCollider(combined, d.ir, d.jr);
    for (const auto& b : freeIslandBlocks)
        if (IslandController* c = Ctl(b)) c->ReflashCollider();
}

void GameCtl::ReflashEmpty() {
    IslandController* p = Ctl(playerIsland);
    IslandController* t = Ctl(targetIsland);
    if (p && t) t->ReflashEmpty(DragRules::CombinedGrid(p->GetIslandData(), composeIslands));
}

void GameCtl::ResetSolderPos() {
    if (IslandController* p = Ctl(playerIsland)) p->ResetSoldierPos();
    for (const auto& b : rangeIslandBlocks)
        if (IslandController* c = Ctl(b)) c->ResetSoldierPos();
}

// Needs the player island, whose position it takes. All 400 cells are filled so that each can
// serve as a marker; UpdateDropCheck shows them shifted by 5.
void GameCtl::CreateTouchPisIsland() {
    StageSceneCtl* scene = Scene();
    IslandController* p = Ctl(playerIsland);
    if (!scene || !p) return;
    const IntGrid all(20, std::vector<int>(20, 1));
    touchPosIsland = IslandCreater::Instance().CreateIsland(all, ContainerOf(scene->TouchPosContainer), p->transform().position(),
                                                            IslandType::TouchPosIsland, IslandCreater::Instance().GetIslandID());
}

void GameCtl::DesatroyBlockIsland(IslandController* controller) {
    if (!controller) return;
    // Looked up before ClearIsland, while the controller is still intact. The local pointer also
    // keeps the record alive through the three erases. An island without a record is only cleared.
    auto b = FindBlock(controller->ID());
    controller->ClearIsland();
    if (b) {
        Erase(islandBlocks, b);
        Erase(freeIslandBlocks, b);
        Erase(rangeIslandBlocks, b);
    }
}

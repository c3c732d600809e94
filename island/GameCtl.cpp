/*
 * Runs a stage from loading through block placing, guard fights and the joining of the islands to
 * the boss fight and the result. Control moves mostly by events: a handler checks currentGameStep
 * and often a once-per-stage flag, does its part and triggers or schedules the next one. Islands
 * are shared IslandData objects; islandBlocks lists the stage's blocks, while freeIslandBlocks,
 * rangeIslandBlocks and composeIslands say where a block is now and must be updated together.
 * Delayed work goes through the session, so it ends with the stage. Ground changes need
 * ReflashCollider for the colliders and Rescan for path-finding, after the lists are right.
 */
#include "island/GameCtl.h"

#include <algorithm>
#include <cmath>

#include "config/army/BlockDatas.h"
#include "config/core/ParseTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/stage/BalanceDatas.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/format/TimeFormateTools.h"
#include "island/BossIsland.h"
#include "island/CameraCtl.h"
#include "island/DragRules.h"
#include "island/IslandCompose.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"
#include "island/IslandLoadCounter.h"
#include "island/IslandMateralTools.h"
#include "island/IslandShadow.h"
#include "island/IslandStageRules.h"
#include "island/StageHud.h"
#include "island/StageSceneCtl.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"

QF_REGISTER_COMPONENT(GameCtl);

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimeUnit;

Ref<GameCtl> GameCtl::Instance;

namespace {
constexpr int kNavCells = 96;  // one-unit cells around the world origin, wide enough for both islands

StageSceneCtl* Scene() { return StageSceneCtl::Instance.get(); }
engine::Transform* ContainerOf(const Ref<GameObject>& r) { return r ? &r->transform() : nullptr; }
// Null both for missing data and for an empty controller reference, so callers need to test just
// one pointer.
IslandController* Ctl(const std::shared_ptr<IslandData>& d) { return d ? d->controller.get() : nullptr; }
bool Contains(const std::vector<std::shared_ptr<IslandData>>& list, const std::shared_ptr<IslandData>& d) {
    return std::find(list.begin(), list.end(), d) != list.end();
}
// Compares pointers, not ids, and does nothing when the block is not in the list, so callers need
// not check first.
void Erase(std::vector<std::shared_ptr<IslandData>>& list, const std::shared_ptr<IslandData>& d) {
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
}
}  // namespace

// Builds a whole new grid on each call and replaces the old one. It reads rangeIslandBlocks and
// currentGameStep, so both must be up to date before the call. The origin works out at -48 + 0.5 =
// -47.5 on x and z.
void GameCtl::Rescan() {
    // The ground units may walk: the player's island, the blocks lying on the target and, in
    // the boss fight, the boss island. Loose blocks have their obstacles closed and stay out.
    engine::NavGrid grid(kNavCells, kNavCells, 1.0f, {-kNavCells * 0.5f + 0.5f, 0, -kNavCells * 0.5f + 0.5f});
    if (IslandController* p = Ctl(playerIsland)) p->MarkWalkable(grid);
    // ComposeIsland adds the target island to this list so that it moves with the rest; the target
    // itself is not ground to walk on and is passed over here.
    for (const auto& b : rangeIslandBlocks)
        if (IslandController* c = Ctl(b); c && b != targetIsland) c->MarkWalkable(grid);
    if (currentGameStep == GameStep::BossFight)
        if (BossIsland* boss = BossIsland::Instance.get()) boss->MarkWalkable(grid);
    engine::NavSystem::Of(gameObject().world()).SetGrid(std::move(grid));
}

void GameCtl::Deserialize(engine::FieldReader& r) {
    r("touchLiftAhead", touchLiftAhead);
    r("heldHeight", heldHeight);
}

// ---------------------------------------------------------------- lifecycle

void GameCtl::Awake() {
    Instance = Ref<GameCtl>(this);
    EnableUpdate();
    AudioMgr::Instance().PlayBGM(BGM::BGM_main);
}

void GameCtl::Start() {
    if (requestedStage_ > 0) {
        // The request is cleared before the stage starts, so it is used once.
        const int id = requestedStage_;
        requestedStage_ = 0;
        StartStage(id);
        return;
    }
    // Otherwise the game opens on the main menu and its stage window starts the next stage.
}

void GameCtl::OnDestroy() {
    // The scene is going: only end the session; the islands and units go with the scene.
    DropSession();
    // Cleared only while it still points here; if another GameCtl has already taken over, its
    // registration stays.
    if (Instance.get() == this) Instance.reset();
}

void GameCtl::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::StageUILoaded, this, &GameCtl::OnStageUILoaded);
    bus.AddListener(EventKey::LoadBlockFinished, this, &GameCtl::OnLoadBlockFinished);
    bus.AddListener(EventKey::StartLoadASoldier, this, &GameCtl::OnStartLoadASolder);
    bus.AddListener(EventKey::EndLoadASoldier, this, &GameCtl::OnEndLoadASolder);
    bus.AddListener(EventKey::StageLoadFinished, this, &GameCtl::OnStageLoadFinished);
    bus.AddListener(EventKey::BalanceStop, this, &GameCtl::OnBalanceStop);
    bus.AddListener(EventKey::ParachuteOpened, this, &GameCtl::OnParachuteOpened);
    bus.AddListener(EventKey::TouchUpFinished, this, &GameCtl::OnTouchUpFinished);
    bus.AddListener(EventKey::FightingWin, this, &GameCtl::OnFightingWin);
    bus.AddListener(EventKey::ArmyDie, this, &GameCtl::OnArmDie);
    bus.AddListener(EventKey::MonsterDie, this, &GameCtl::OnMonsterDie);
    bus.AddListener(EventKey::IslandCompose, this, &GameCtl::OnIslandCompose);
    bus.AddListener(EventKey::IslandComposeFinish, this, &GameCtl::OnIslandComposeFinish);
    bus.AddListener(EventKey::PlayWarningFinished, this, &GameCtl::OnPlayWarningFinished);
    bus.AddListener(EventKey::BegainBossFight, this, &GameCtl::OnBegainBossFight);
    bus.AddListener(EventKey::ReturnToMap, this, &GameCtl::OnReturnToMap);
}

// Both jobs depend on the step: recruiting energy grows only during the boss fight, and the
// player's island takes the current colour of the glow each frame only while the islands are being
// joined.
void GameCtl::Update() {
    if (currentGameStep == GameStep::BossFight) {
        const auto& s = GameSettingTools::Instance();
        recruitEnergy.Step(gameObject().world().time().deltaTime, s.BossFightMaxPower(), s.BossFightRecoveryStep());
    }
    if (currentGameStep == GameStep::IslandCompose)
        if (IslandCompose* glow = IslandCompose::Instance.get()) IslandMateralTools::Instance().ChangePlayerIslandEmission(glow->myColor);
}

// ---------------------------------------------------------------- start and clear

bool GameCtl::StartStage() {
    // CampaignComplete is a marker rather than a stage id, so it must be caught before the lookup.
    const int next = PlayerDataCtl::Instance().GetNextStageID();
    if (next == PlayerDataCtl::CampaignComplete) {
        engine::Log::Info("所有关卡都已通过");
        return false;
    }
    return StartStage(next);
}

bool GameCtl::StartStage(int stageID) {
    // The stage is checked before anything is cleared: an unknown id or one without a map returns
    // false and leaves the running stage as it was.
    auto stage = StageMgr::Instance().GetStage(stageID);
    if (!stage || !stage->map) {
        engine::Log::Error("关卡" + std::to_string(stageID) + "没有地图，无法开始");
        return false;
    }
    // The old session has to end before InitStageData begins a new one.
    ClearStage();
    if (StageHud* hud = StageHud::Current()) hud->ShowStageMainUI();
    InitStageData(std::move(stage));
    isOpenGuide = false;
    return true;
}

// Also runs before the first stage of a scene, when there are no islands yet, so each island, the
// scene and the HUD are tested before use.
void GameCtl::ClearStage() {
    // Every timer task, tween callback, load, routine and the boss clock of the old stage end
    // with its session.
    EndSession([this] {
        // The fight and the boss island belong to the stage too: their units' death timers and
        // the rush end here as well.
        ClearFight();
        if (BossIsland* boss = BossIsland::Instance.get()) boss->ClearStage();
        for (auto* d : {&playerIsland, &targetIsland, &touchPosIsland})
            if (IslandController* c = Ctl(*d)) c->ClearIsland();
        for (auto& b : islandBlocks)
            if (IslandController* c = Ctl(b)) c->ClearIsland();
        DropShadow();
    });
    if (StageSceneCtl* scene = Scene()) {
        scene->ClearScene();
        scene->InitTouchMoveAnimation();
    }
    if (StageHud* hud = StageHud::Current()) hud->CleatUI();
    IslandCreater::Instance().ClearIslandID();
    // OnStageUILoaded and OnLoadBlockFinished take their totals from this counter; counts left
    // over from the last stage would make the next one seem loaded too early or never.
    IslandLoadCounter::Instance().Reset();
}

// Order matters here. The session, the stage record and the step must all be in place before the
// HUD is initialised, because OnStageUILoaded does nothing while the step is None or the map item
// is null.
void GameCtl::InitStageData(std::shared_ptr<const StageRecord> stage) {
    if (!stage || !stage->map) return;
    // Read now, because `stage` is moved into currentStage below and is null afterwards.
    const int stageID = stage->id;
    startLoadingTime = BeginSession(*this, GameSettingTools::Instance().MinLoadingTime()).loadingStarted();
    StageHud* hud = StageHud::Current();
    if (hud) hud->ShowLoadingPanel();
    currentStageID = stageID;
    currentStage = std::move(stage);
    if (BossIsland* boss = BossIsland::Instance.get()) boss->LoadBossIsland(currentStage);
    // A plain pointer into the record owned by currentStage; it is valid only as long as
    // currentStage keeps that record.
    currentStageMapItem = &*currentStage->map;
    usedBlockIDs.clear();
    if (CameraCtl* cam = CameraCtl::Instance.get()) cam->MoveCameraToStart(currentStage->maxExtent > 6);
    currentGameStep = preGameStep = GameStep::Free;
    if (hud) hud->InitUI(stageID);
    else engine::Log::Error("没有关卡界面，关卡" + std::to_string(stageID) + "等待界面加载");
}

// ---------------------------------------------------------------- loading

void GameCtl::OnStageUILoaded() {
    // Once per stage: a second announcement would build every island twice.
    if (currentGameStep == GameStep::None || uiLoadedHandled_ || !currentStageMapItem) return;
    uiLoadedHandled_ = true;
    isSolderLoaded = false;
    // Zeroed before the islands are created and read back after all three calls, so the total
    // covers the player's island, the target and the blocks together.
    TotalBlockNum = LoadedBlockNum = 0;
    CreateInitIsland(*currentStageMapItem);
    CreateTargetIsland(*currentStageMapItem);
    CreateIslandBlocks(*currentStageMapItem);
    TotalBlockNum = IslandLoadCounter::Instance().TotalBlockNum;
    if (TotalBlockNum == 0) OnLoadBlockFinished();  // nothing to wait for
}

// The id -1 is used for the player's island and the target alike. Neither is put into
// islandBlocks, so FindBlock does not return them and TouchDown cannot lift them.
void GameCtl::CreateInitIsland(const StageMapDataItem& item) {
    StageSceneCtl* scene = Scene();
    playerIsland = IslandCreater::Instance().CreateIsland(item.initBlock, scene ? ContainerOf(scene->playerIslandContainer) : nullptr,
                                                          Vec3::Zero(), IslandType::Player, -1);
    playerIsland->initPos = Vec3::Zero();
}

void GameCtl::CreateTargetIsland(const StageMapDataItem& item) {
    StageSceneCtl* scene = Scene();
    targetIsland = IslandCreater::Instance().CreateIsland(item.MapData, scene ? ContainerOf(scene->targetIsland) : nullptr, Vec3::Zero(),
                                                          IslandType::Target, -1);
    targetIsland->initPos = Vec3::Zero();
}

// An entry that is not a number, names no known block or repeats an earlier one is logged and
// skipped, so islandBlocks can be shorter than the stage's list. For example "4", "x", "4" yields
// one block if block 4 exists.
void GameCtl::CreateIslandBlocks(const StageMapDataItem& item) {
    StageSceneCtl* scene = Scene();
    for (const std::string& text : item.blockValueArr) {
        const auto id = ParseTools::ParseInt(text);
        const BlockData* block = id ? BlockDatas::Instance().GetBlockDataByID(*id) : nullptr;
        if (!block) {
            engine::Log::Error("关卡" + std::to_string(currentStageID) + "的岛块不存在: " + text);
            continue;
        }
        // Blocks are looked up by id everywhere, so a second one with the same id could not be
        // reached through FindBlock.
        if (FindBlock(block->id)) {
            engine::Log::Error("关卡" + std::to_string(currentStageID) + "的岛块重复: " + text);
            continue;
        }
        // Clan 1 gives a resource block, which is taken over as soon as it lands; any other clan
        // gives an enemy block, which starts a fight.
        const IslandType type = block->clan == 1 ? IslandType::Resource : IslandType::Enemy;
        auto d = IslandCreater::Instance().CreateIsland(block->BlockDataList, scene ? ContainerOf(scene->blockIslandContainer) : nullptr,
                                                        Vec3::Zero(), type, block->id);
        // Both lists hold the same object. The block stays in islandBlocks while its place in the
        // free list is given up on a successful drop.
        islandBlocks.push_back(d);
        freeIslandBlocks.push_back(d);
    }
}

// Called for each announcement. The counter is read afresh each time, and isIslandLoaded lets the
// setup below be scheduled only once, when the loaded count has caught up with the total.
void GameCtl::OnLoadBlockFinished() {
    if (currentGameStep == GameStep::None || !uiLoadedHandled_) return;
    TotalBlockNum = IslandLoadCounter::Instance().TotalBlockNum;
    LoadedBlockNum = IslandLoadCounter::Instance().LoadedBlockNum;
    if (LoadedBlockNum < TotalBlockNum || isIslandLoaded) return;
    isIslandLoaded = true;
    // The target's cells carry no tiles and are not counted: they are in place one frame later.
    if (!session()) return;
    session()->AfterFrames(1, "tilesLoaded", [this] {
        StageSceneCtl* scene = Scene();
        IslandController* p = Ctl(playerIsland);
        IslandController* t = Ctl(targetIsland);
        if (!scene || !p || !t) return;
        // The offset is the negated weighted centre of target and player: a centre of (3, 0, 1)
        // gives (-3, 0, -1). It comes first because the colliders, the boss's z position and the
        // markers below depend on where the islands stand.
        scene->SetIslandOffset(-StageSceneCtl::WeightedCenter({t, p}));
        p->ReflashCollider();
        for (auto& b : islandBlocks)
            if (IslandController* c = Ctl(b)) c->ReflashCollider();
        p->ChangeIslandType(true);
        p->SetIslandScale(1);
        for (auto& b : islandBlocks)
            if (IslandController* c = Ctl(b)) c->CloseDynamicFinder();
        // Measured after the offset is set and kept for OnPlayWarningFinished, which passes it to
        // the boss island.
        fightIslandZPos = t->GetZMin();
        CreateTouchPisIsland();

        // Each entry is a pair: [0] is where the block appears, [1] is where its flight in
        // OnBalanceStop ends.
        islandBlockPoses = scene->GetIslandAppearPos(TotalIslandBlockNum());
        for (size_t k = islandBlockPoses.size(); k < islandBlocks.size(); ++k) {
            // More blocks than the scene has places for: a column on the right of the sea.
            const Vec3 end{-14.0f, 0, -14.0f + 7.0f * static_cast<float>(k)};
            // The second block (k = 1) rests at (-14, 0, -7) and appears at (-34, 0, 13). Filling
            // up the list keeps the index k valid for each block in the loop below.
            islandBlockPoses.push_back({end + Vec3{-20, 0, 20}, end});
        }
        for (size_t k = 0; k < islandBlocks.size(); ++k) {
            IslandController* b = Ctl(islandBlocks[k]);
            if (!b) continue;
            // Scaled before it is placed, since the next step measures the distance between pivot
            // and centre.
            b->SetIslandScale(scene->isladBlockInitScale);
            // Puts the island's centre, not its pivot, on the appearing place. With the pivot at x
            // = 10, the centre at x = 12 and the place at x = 30, the pivot goes to 28 and the
            // centre to 30.
            b->transform().setPosition(islandBlockPoses[k][0] + (b->transform().position() - b->IslandCenter()));
        }
        t->SetEmptyInitIsland(currentStageMapItem ? currentStageMapItem->initBlock : IntGrid{});
        for (auto& b : islandBlocks) LoadGuards(*b);
        Rescan();
        // Counted by units, not entries: entries of count 0 announce nothing.
        if (TotalSolderNum == 0) EventCenter::Instance().EventTrigger(EventKey::EndLoadASoldier);
    });
}

void GameCtl::OnStartLoadASolder() {
    if (currentGameStep != GameStep::None) ++TotalSolderNum;
}

// Counts a unit as loaded and announces the finished stage once. A stage without guards gets here
// through the event sent by hand above: 1 loaded against 0 expected passes the test. Units loaded
// later, such as the starting army, still raise the counts but find isSolderLoaded set.
void GameCtl::OnEndLoadASolder() {
    if (currentGameStep == GameStep::None) return;
    ++LoadedSolderNum;
    if (!isSolderLoaded && isIslandLoaded && LoadedSolderNum >= TotalSolderNum) {
        isSolderLoaded = true;
        engine::Log::Info("士兵加载完成");
        EventCenter::Instance().EventTrigger(EventKey::StageLoadFinished);
    }
}

void GameCtl::OnStageLoadFinished() {
    if (currentGameStep != GameStep::None) AfterMinLoading("loadingFinish", [this] { FinishLoading(); });
}

void GameCtl::FinishLoading() {
    StageHud* hud = StageHud::Current();
    if (hud) hud->HideLoadingPanel();
    if (StageSceneCtl* scene = Scene()) scene->ShowHelicopter();
    AudioMgr::Instance().PlayBGM(BGM::BGM_game);
    if (hud) hud->ShowBlockUI();
}

// Accepts one stop of the balance per stage, and only after the guards are loaded. The value
// reached picks the starting army from the stage's balancing point; then the parachute is made,
// the army loaded and the blocks sent to their resting places.
void GameCtl::OnBalanceStop(float value) {
    if (currentGameStep == GameStep::None || balanceHandled_ || !isSolderLoaded) return;
    balanceHandled_ = true;
    StageSceneCtl* scene = Scene();
    IslandController* p = Ctl(playerIsland);
    const auto army = BalanceDatas::Instance().GetInitSolder(currentStage ? currentStage->plan.BalancingPointID : -1, value);
    if (scene && p) scene->CreateParachute(p->IslandCenter());
    LoadStartingArmy(army);
    // A camera time of 2 gives a flight of 3 seconds; without a scene it is 2 seconds. The same
    // number drives the tweens and the timer below, so the blocks count as arrived when their
    // flight ends.
    const float flight = (scene ? scene->CameraMoveTime : 1.0f) + 1.0f;
    for (size_t k = 0; k < islandBlocks.size() && k < islandBlockPoses.size(); ++k) {
        IslandController* b = Ctl(islandBlocks[k]);
        if (!b) continue;
        // The same pivot correction as on appearing, so the centre comes to rest on the place.
        const Vec3 end = islandBlockPoses[k][1] + (b->transform().position() - b->IslandCenter());
        // The resting place is known from the start, so a block returned early still finds it.
        islandBlocks[k]->initPos = end;
        if (session()) session()->Track(engine::Tweens::Move(b->transform(), end, flight));
    }
    After(flight, "moveToTarget", [this] {
        // TouchDown hands this flag to MayLift, so it is set before listeners hear of the arrival
        // and may act on it.
        blocksArrived_ = true;
        EventCenter::Instance().EventTrigger(EventKey::IslandMoveToTarget);
    });
}

void GameCtl::OnParachuteOpened() {
    if (currentGameStep != GameStep::None) After(0.05f, "revealArmy", [this] { RevealArmy(); });
}

// ---------------------------------------------------------------- touch

std::shared_ptr<IslandData> GameCtl::FindBlock(int id) const {
    // Ids are unique because CreateIslandBlocks refuses repeats, so the first match is the only
    // one. An unknown id gives null.
    for (const auto& b : islandBlocks)
        if (b->id == id) return b;
    return nullptr;
}

// Takes a block off its place and into the hand. The order is fixed: leave the lists, refresh the
// ground without the block, lift it, then check the cells under it. FinishFailedDrop or
// OnTouchUpFinished ends the hold.
void GameCtl::TouchDown(IslandController* island) {
    // Cleared first, so a refused touch leaves nothing that MoveTouchIsland or TouchUp would act
    // on.
    isCanTouch = false;
    if (!island) return;
    std::shared_ptr<IslandData> b = FindBlock(island->ID());
    if (!b || !Ctl(b)) return;
    const bool onTarget = Contains(rangeIslandBlocks, b);
    if (!IslandStageRules::MayLift({currentGameStep, touchIsland != nullptr, blocksArrived_, island->ID(), onTarget})) return;
    isCanTouch = true;
    touchIsland = b;
    // Counts as misplaced until UpdateDropCheck has judged it. If that check has to give up early,
    // a release sends the block home instead of landing it.
    isHaveErrorBlock = true;

    // Must go before ReflashCollider, ReflashEmpty and the drop check: all three build the ground
    // from composeIslands, and the held block would otherwise be in its own way.
    auto entry = std::find_if(composeIslands.begin(), composeIslands.end(), [&](const TempIslandData& t) { return t.island == b; });
    if (entry != composeIslands.end()) {
        composeIslands.erase(entry);
        EventCenter::Instance().EventTrigger(EventKey::RemoveANewBlockSuccess, b);
    }
    if (currentGameStep == GameStep::Free && onTarget) {
        // Needs the block still in rangeIslandBlocks, as it resets the soldiers of the islands in
        // that list. Rescan has to wait until the block has left it, or units could still path
        // over the lifted ground.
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
    // Shifts the block by touchLiftAhead towards negative x and z. The drop check at the end
    // therefore judges the shifted position, and markers show before the pointer has moved.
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
    UpdateDropCheck();
}

// Changes only how the block looks and behaves while held; block.type is left alone, and the
// landing and the flight home both use it to put the proper material back.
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
    // The block moves against the given vector: from (10, 0, 10) a moveDir of (2, 0, -1) leads to
    // (8, 0, 11). Infinite or NaN parts were refused above, since one such step would spoil the
    // position for good.
    c->transform().setPosition(c->transform().position() - moveDir);
    UpdateDropCheck();
}

// Recomputes the whole drop state from the block's position: ir, jr, touchTargetPos, outOfReach_
// and isHaveErrorBlock. TouchUp relies on these fields, so it calls this once more before
// deciding. touchTargetPos is still relative to the player's island here.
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
    touchTargetPos = snap.touchTargetPos;
    const DropFit fit = DragRules::Fit(c->GetIslandData(), t->GetIslandData(), p->GetIslandData(), ir, jr);
    // Reach is asked only of enemy blocks whose cells raise no error. The ground searched is the
    // player's island with the blocks already down; the held one was taken out in TouchDown.
    outOfReach_ = !fit.error && touchIsland->type == IslandType::Enemy &&
                  !DragRules::Reaches(fit, DragRules::CombinedGrid(p->GetIslandData(), composeIslands), p->GetIslandData());
    if (markers)
        for (const auto& cell : fit.cells) {
            // The marker grid is 20 x 20 around the 10 x 10 frame, hence the shift by 5: target
            // cell (0, 0) has marker (5, 5) and (9, 9) has (14, 14), while a cell at -2 outside
            // the frame still has marker 3. A block out of reach shows its otherwise allowed cells
            // as refused.
            if (cell.fit == CellFit::Allowed && !outOfReach_) markers->ShowAllowTouchIslandPos(cell.target.i + 5, cell.target.j + 5);
            else if (cell.fit != CellFit::Neither) markers->ShowNotAllowTouchIslandPos(cell.target.i + 5, cell.target.j + 5);
        }
    isHaveErrorBlock = fit.error || outOfReach_;
    if (isOpenGuide) {
        // The guide draws the block's cells without a shift, so the block is on it exactly when ir
        // and jr are both 0.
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

// Ends the hold in one of two ways. A refused block flies home and FinishFailedDrop closes the
// move; an accepted one rides the lowering animation and OnTouchUpFinished closes it. Until then
// touchIsland stays set and the step is IslandDown.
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
    // Remembered so that either ending can return to the step in which the block was released.
    preGameStep = currentGameStep;
    currentGameStep = GameStep::IslandDown;
    DropShadow();
    engine::Transform* blocks = scene ? ContainerOf(scene->blockIslandContainer) : nullptr;

    if (isHaveErrorBlock) {
        if (IslandController* p = Ctl(playerIsland); p && Ctl(targetIsland))
            if (StageHud* hud = StageHud::Current()) {
                // Worked out again because UpdateDropCheck keeps only the verdict, while the tip
                // needs the single cells.
                const DropFit fit = DragRules::Fit(c->GetIslandData(), Ctl(targetIsland)->GetIslandData(), p->GetIslandData(), ir, jr);
                if (outOfReach_) hud->ShowTip(DragRules::OutOfReachTip);
                else if (std::string tip = DragRules::RefusalTip(fit, p->GetIslandData()); !tip.empty()) hud->ShowTip(tip);
            }
        c->SetIslandScale(scene ? scene->isladBlockInitScale : 0.5f);
        c->transform().SetParent(blocks, true);
        if (scene) scene->InitTouchMoveAnimation();
        // A flight of half a second back to the resting place set in OnBalanceStop. The callback
        // is bound to the session, as is the tracked tween, so neither should outlast the stage.
        auto flyBack = engine::Tweens::Move(c->transform(), b->initPos, 0.5f);
        if (session()) session()->Track(flyBack.OnComplete(session()->Bind("flyBack", [this] { FinishFailedDrop(); })));
        return;
    }

    IslandController* p = Ctl(playerIsland);
    // From here on touchTargetPos is a world position: a snap of (4, 0, 2) with the player's
    // island at (1, 0, -3) becomes (5, 0, -1).
    touchTargetPos = touchTargetPos + (p ? p->transform().position() : Vec3::Zero());
    c->transform().SetParent(blocks, true);
    if (scene) {
        scene->PlayeTouchIslandDownAnimation(touchTargetPos);
        // The block hangs on the lift and takes its height, so it goes down with the animation.
        // Landing sets y to 0.
        if (GameObject* lift = scene->TouchMove.get()) {
            c->transform().SetParent(&lift->transform(), true);
            touchTargetPos.y = lift->transform().position().y;
        }
    }
    c->transform().setPosition(touchTargetPos);
    if (IslandController* m = Ctl(touchPosIsland)) m->HideAllTouchIslandPos();
    if (IslandController* t = Ctl(targetIsland)) {
        t->HideRightEffect();
        // The column shift is negated because block cell j lies on target cell j - jr, the rule
        // DragRules::Fit uses.
        t->HideEmptys(c->GetIslandData(), 0, 0, ir, -jr);
    }
    // A block lifted and dropped again is entered twice; this does no harm, as CheckResult only
    // asks whether an id is present.
    usedBlockIDs.push_back(b->id);
    c->OpenGround();
    c->CreateDropDownEffect();
    // The lists are changed before ReflashCollider, so the combined ground already holds this
    // block at its offset. Path-finding follows only after the landing.
    composeIslands.push_back({b, ir, jr});
    rangeIslandBlocks.push_back(b);
    Erase(freeIslandBlocks, b);
    ReflashCollider();
    // Tells a real landing from other TouchUpFinished events; without it OnTouchUpFinished ignores
    // the event.
    landing_ = true;
}

// The reach test of UpdateDropCheck for any grid and offset, with no block held. It does not
// report cells that are not allowed, so the caller has to check the fit separately. Without a
// player's island or a target the answer is false.
bool GameCtl::DropReachesArmy(const IntGrid& block, int ir, int jr) const {
    IslandController* p = Ctl(playerIsland);
    IslandController* t = Ctl(targetIsland);
    if (!p || !t) return false;
    const DropFit fit = DragRules::Fit(block, t->GetIslandData(), p->GetIslandData(), ir, jr);
    return DragRules::Reaches(fit, DragRules::CombinedGrid(p->GetIslandData(), composeIslands), p->GetIslandData());
}

IslandShadow* GameCtl::HeldShadow() const { return shadow_.get(); }

// Can be called at any time: with no shadow it only clears an empty reference, so there is never
// more than the one made by TouchDown.
void GameCtl::DropShadow() {
    if (IslandShadow* s = shadow_.get()) engine::Object::Destroy(&s->gameObject());
    shadow_.reset();
}

// Undoes ApplyLiftedLook after the flight home and restores the step. The lists need no change: a
// block picked up from the target was already moved to freeIslandBlocks in TouchDown.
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

// Settles an accepted block: it is released from the lift, set on its cells, and then treated
// according to its type. The type decides the next step, what listeners are told, and whether a
// fight can be lost or won at once.
void GameCtl::OnTouchUpFinished() {
    if (!landing_ || currentGameStep != GameStep::IslandDown) return;
    landing_ = false;
    std::shared_ptr<IslandData> b = touchIsland;
    // Let go before any event is sent, so a listener does not find the block still held; `b` keeps
    // the data for the rest of the method.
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

    std::shared_ptr<IslandData> published = b;
    switch (b->type) {
        // A block taken earlier, then lifted and set down again: its soldiers were unregistered in
        // TouchDown and have to be registered once more.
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
            // For an enemy block AddANewBlockSuccess is sent with null instead of the block, since
            // it does not belong to the player yet.
            published.reset();
            break;
        default:
            // Turns the type into Player, so the enemy check after the switch does not apply to a
            // resource block.
            OccupyIsland(b->id);
            c->ChangeIslandType(true);
            c->SetIsShowWave(true);
            currentGameStep = preGameStep;
            break;
    }
    EventCenter::Instance().EventTrigger(EventKey::AddANewBlockSuccess, published);
    if (b->type == IslandType::Enemy) {
        if (!AnyPlayerUnitCanFight() && HasLivingGuards(*b)) {
            // Nobody left to fight the guards: the stage cannot go on.
            StageLose();
            return;
        }
        // An enemy block with no living guards is won on landing, since no guard is left whose
        // death could end the fight.
        WinBlockIfCleared(*b);
    }
    // Does nothing while the step is Fight, so after an enemy block the stage is judged when its
    // fight has been won.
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

// The player's island and the dropped blocks are refreshed against one combined ground, each at
// its own offset, while free blocks know only their own cells. composeIslands and freeIslandBlocks
// must be right beforehand.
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

void GameCtl::CreateTouchPisIsland() {
    StageSceneCtl* scene = Scene();
    IslandController* p = Ctl(playerIsland);
    if (!scene || !p) return;
    // Twice the frame in each direction, so a block held partly outside the target still has
    // markers under it. The position is read once here, after the islands have been offset.
    const IntGrid all(20, std::vector<int>(20, 1));
    touchPosIsland = IslandCreater::Instance().CreateIsland(all, ContainerOf(scene->TouchPosContainer), p->transform().position(),
                                                            IslandType::TouchPosIsland, IslandCreater::Instance().GetIslandID());
}

void GameCtl::DesatroyBlockIsland(IslandController* controller) {
    if (!controller) return;
    // Looked up before the island is cleared, because the id comes from the controller. The shared
    // pointer keeps the data alive while the lists let go of it.
    auto b = FindBlock(controller->ID());
    controller->ClearIsland();
    if (b) {
        Erase(islandBlocks, b);
        Erase(freeIslandBlocks, b);
        Erase(rangeIslandBlocks, b);
    }
}

// ---------------------------------------------------------------- outcomes

void GameCtl::CheckResult() {
    // During a fight the result depends on the guards; ComposeIslandFightSuccess carries the stage
    // on when the block is won.
    if (currentGameStep == GameStep::Fight) return;
    IslandController* p = Ctl(playerIsland);
    IslandController* t = Ctl(targetIsland);
    if (!p || !t) return;
    const IntGrid& target = t->GetIslandData();
    const IntGrid& player = p->GetIslandData();
    if (IslandStageRules::TargetCovered(target, player)) {
        engine::Log::Info("胜利了");
        // A covered target is not enough while monsters are still registered: the islands are
        // joined only when none is left.
        if (!AnyMonsterRegistered()) ComposeIsland();
        return;
    }
    // Only a diagnostic: which unused block would still fit somewhere.
    for (const auto& b : islandBlocks) {
        if (std::find(usedBlockIDs.begin(), usedBlockIDs.end(), b->id) != usedBlockIDs.end() || !b->sourceData) continue;
        if (IslandStageRules::FitsSomewhere(*b->sourceData, target, player)) {
            engine::Log::Info("可以匹配上");
            engine::Log::Info("还有其他的");
            return;
        }
        engine::Log::Info("id is" + std::to_string(b->id));
    }
    // Only a log line: the step is unchanged and the stage goes on.
    engine::Log::Info("失败了");
}

void GameCtl::ComposeIsland() {
    // Once per stage, and only from placing or fighting.
    if (!IslandStageRules::MayCompose(currentGameStep)) return;
    IslandController* p = Ctl(playerIsland);
    IslandController* t = Ctl(targetIsland);
    if (!p || !t) return;
    // Set before the scene starts the joining, because OnIslandCompose and OnIslandComposeFinish
    // ignore their events in any other step. It also stops a second call, for example one from the
    // delayed timer.
    currentGameStep = GameStep::IslandCompose;
    isComposeIsland = true;
    t->ShowPerfectEffect();
    // The target travels with the dropped blocks while they are joined.
    rangeIslandBlocks.push_back(targetIsland);
    std::vector<IslandController*> parts;
    for (const auto& d : rangeIslandBlocks)
        if (IslandController* c = Ctl(d)) parts.push_back(c);
    if (StageSceneCtl* scene = Scene()) scene->ComposeIsland(*p, parts);
}

void GameCtl::OccupyIsland(int id) {
    std::shared_ptr<IslandData> b = FindBlock(id);
    if (!b || !Ctl(b)) {
        engine::Log::Error("传入岛屿ID错误" + std::to_string(id));
        return;
    }
    // Changed before the soldiers are registered, so they are taken on as units of an island the
    // player owns.
    b->type = IslandType::Player;
    Ctl(b)->ChangeIslandBelong(IslandType::Player);
    RegisterSoldiers(*b);
}

// Announces a cleared enemy block once. The id is noted before the event goes out, so a repeated
// call, even from inside a listener, finds it and stops.
void GameCtl::WinBlockIfCleared(IslandData& block) {
    if (block.type != IslandType::Enemy || HasLivingGuards(block)) return;
    if (std::find(wonBlockIDs.begin(), wonBlockIDs.end(), block.id) != wonBlockIDs.end()) return;
    wonBlockIDs.push_back(block.id);
    EventCenter::Instance().EventTrigger(EventKey::FightingWin, block.id);
}

void GameCtl::ComposeIslandFightSuccess(int islandId) {
    std::shared_ptr<IslandData> b = FindBlock(islandId);
    if (!b || !Ctl(b)) {
        engine::Log::Error("合并岛屿ID错误" + std::to_string(islandId));
        return;
    }
    if (b->type == IslandType::Player) return;  // taken already
    Ctl(b)->ChangeIslandBelong(IslandType::Player);
    // Must come before the search below, which would otherwise count this very block as an enemy
    // still to beat.
    b->type = IslandType::Player;
    const bool enemyLeft = std::any_of(composeIslands.begin(), composeIslands.end(),
                                       [](const TempIslandData& t) { return t.island && t.island->type == IslandType::Enemy; });
    // While enemy or free blocks remain, the rule can name the step to go on with. If it names
    // none, the islands are joined one second later.
    if (auto next = IslandStageRules::StepAfterBlockWon(enemyLeft, !freeIslandBlocks.empty())) currentGameStep = *next;
    else After(1.0f, "composeAfterFight", [this] { ComposeIsland(); });
}

void GameCtl::OnFightingWin(int id) {
    // Run by the session, so a routine still waiting ends together with its stage.
    if (IslandStageRules::Running(currentGameStep) && session()) session()->Run(FightingWinRoutine(id));
}

engine::Routine GameCtl::FightingWinRoutine(int id) {
    while (!PlayerUnitsSettled()) co_await engine::WaitEndOfFrame{};
    // Frames may have passed while the units settled, and the stage can have ended by then.
    // Healing comes next, then the block changes hands, and the soldiers are reset last.
    if (!IslandStageRules::Running(currentGameStep)) co_return;
    ReviveAndHealPlayerUnits();
    ComposeIslandFightSuccess(id);
    EventCenter::Instance().EventTrigger(EventKey::ResetAllSoldier);
}

// Makes the dropped blocks part of the player's island. composeHandled_ lets it happen once; a
// second pass would add the same cells again.
void GameCtl::OnIslandCompose() {
    if (currentGameStep != GameStep::IslandCompose || composeHandled_) return;
    composeHandled_ = true;
    IslandController* p = Ctl(playerIsland);
    if (!p) return;
    AudioMgr::Instance().PlaySE(SE::Complete);
    for (const auto& d : composeIslands) {
        IslandController* c = Ctl(d.island);
        if (!c) continue;
        // The units move over first, before their block is switched off below.
        MoveUnitsToPlayer(*d.island);
        // The same sign rule as for the fit: with ir = 1 and jr = 2, block cell (2, 6) becomes
        // player cell (3, 4).
        p->AddIslands(c->GetIslandData(), 0, 0, d.ir, -d.jr);
        c->gameObject().SetActive(false);
    }
    p->SetIsInWarZone(true);
    p->ReflashCollider();
    p->ChangeIslandMaterial(IslandType::Player);
    // The annexed cells need the ground layers and path-finding of the rest of the island.
    p->ChangeIslandType(true);
    p->OpenDynamicFinder();
    Rescan();
}

// isComposeIsland is set by ComposeIsland and cleared here, so a repeated event cannot schedule
// the boss twice. The boss challenge follows after the configured warning delay.
void GameCtl::OnIslandComposeFinish() {
    if (currentGameStep != GameStep::IslandCompose || !isComposeIsland) return;
    if (IslandController* p = Ctl(playerIsland))
        if (StageSceneCtl* scene = Scene()) p->transform().SetParent(ContainerOf(scene->playerIslandContainer), true);
    isComposeIsland = false;
    IslandMateralTools::Instance().ChangePlayerIslandEmission(engine::Color::Clear());
    EventCenter::Instance().EventTrigger(EventKey::ComposeIsland);
    After(GameSettingTools::Instance().gameSetting().WarningDelay, "challengeBoss", [this] { StartChallengeBoss(); });
}

// Only announces the challenge and moves the camera. The step changes later, when the warning has
// played and OnPlayWarningFinished finds bossChallenge_ set.
void GameCtl::StartChallengeBoss() {
    if (bossChallenge_ || !IslandStageRules::Running(currentGameStep)) return;
    bossChallenge_ = true;
    if (CameraCtl* cam = CameraCtl::Instance.get()) cam->MoveCameraToRush();
    EventCenter::Instance().EventTrigger(EventKey::StartChallangeBoss);
}

void GameCtl::OnPlayWarningFinished() {
    if (!IslandStageRules::MayBeginBossFight(bossChallenge_, currentGameStep)) return;
    AudioMgr::Instance().PlayBGM(BGM::BGM_BOSS);
    // Has to be set before the boss island moves or the direct call below, since OnBegainBossFight
    // returns at once in any other step. Update starts feeding the recruiting energy from here on.
    currentGameStep = GameStep::BossFight;
    recruitEnergy.Start(GameSettingTools::Instance().BossFightInitEnergy());
    // The boss island's rush leads to the fight; with no boss island there is nothing to wait for,
    // so the fight begins directly.
    if (BossIsland* boss = BossIsland::Instance.get()) boss->FightIsland(fightIslandZPos);
    else OnBegainBossFight();
}

// Joins the two grounds, wakes the boss's units and starts the clock, once per stage. The
// colliders and the grid are renewed before the units start, so that they have ground to walk on
// from their first step.
void GameCtl::OnBegainBossFight() {
    if (currentGameStep != GameStep::BossFight || bossFightStarted_) return;
    bossFightStarted_ = true;
    BossIsland* boss = BossIsland::Instance.get();
    if (IslandController* p = Ctl(playerIsland); p && boss) p->ReflashBossFightCollider(boss->finalData, boss->jt);
    Rescan();
    StartBossUnits();
    if (!session()) return;
    bossTimeLeft = kBossFightSeconds;
    // Bound to the session, so the clock cannot write to the HUD of a later stage. Each call
    // stores the time left and shows it formatted.
    auto step = session()->BindAs<void(float)>("bossTime", [this](float remaining) {
        bossTimeLeft = remaining;
        if (StageHud* hud = StageHud::Current())
            hud->SetBossTime(net::quillfen::TimeFormateTools::Instance().FormateTime(remaining, TimeUnit::Second, 2));
    });
    // The time-out is a loss like any other: it ends the stage once.
    session()->StartCountdown(kBossFightSeconds, step, session()->Bind("bossTimeOut", [this] { StageLose(); }), 1);
    // A boss island without enemies has nothing to beat: the stage is won, not left to the clock.
    if (!AnyMonsterRegistered()) StageWin();
}

void GameCtl::StageWin() { EndStage(ReportType::Win); }
void GameCtl::StageLose() { EndStage(ReportType::Lose); }

// The first result stands: if the last monster falls and the time runs out together, the second
// call finds stageOver_ set and does nothing. Flag and step are set before StageOver is sent, so
// listeners already see a finished stage.
void GameCtl::EndStage(ReportType result) {
    if (stageOver_ || currentGameStep == GameStep::None) return;
    stageOver_ = true;
    currentGameStep = GameStep::Result;
    AudioMgr::Instance().StopBGM();
    AudioMgr::Instance().PlaySE(result == ReportType::Win ? SE::StageSuccess : SE::StageFail);
    if (session()) session()->StopCountdown();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, result);
}

void GameCtl::OnReturnToMap() {
    // Cleared before the event, so its listeners find the old stage gone.
    ClearStage();
    EventCenter::Instance().EventTrigger(EventKey::ClearStage);
}

void GameCtl::PauseGame() {
    if (StageHud* hud = StageHud::Current()) hud->ShowPauseWindow(true);
    // A scale of 0 holds everything that runs on scaled game time; ContinueGame sets it to 1.
    gameObject().world().time().timeScale = 0;
}

void GameCtl::ContinueGame() {
    if (StageHud* hud = StageHud::Current()) hud->ShowPauseWindow(false);
    gameObject().world().time().timeScale = 1;
}

void GameCtl::SwitchCamera() {
    if (StageSceneCtl* scene = Scene()) scene->SwitchCamera();
}

// ---------------------------------------------------------------- helpers for others

engine::Vec3 GameCtl::GetCreateSoldierPos() {
    // Without a player's island the world origin is returned, which a caller cannot tell from a
    // real place.
    IslandController* p = Ctl(playerIsland);
    return p ? p->GetRandomIslandItemPos() : Vec3::Zero();
}

engine::Transform* GameCtl::GetCreateSoldierContainer() {
    IslandController* p = Ctl(playerIsland);
    return p && p->soldierContainer ? &p->soldierContainer->transform() : nullptr;
}

// Centre of the free block with the lowest id: with ids 7, 3 and 5 it is block 3. The sort
// reorders freeIslandBlocks itself, so its order means nothing to others. A position of 100000 on
// each axis stands for no such block.
engine::Vec3 GameCtl::GetCurrentBlockPos() {
    if (freeIslandBlocks.empty()) return {100000, 100000, 100000};
    std::sort(freeIslandBlocks.begin(), freeIslandBlocks.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    IslandController* c = Ctl(freeIslandBlocks.front());
    return c ? c->IslandCenter() : Vec3{100000, 100000, 100000};
}

IslandController* GameCtl::GetPlayerIslandController() const { return Ctl(playerIsland); }

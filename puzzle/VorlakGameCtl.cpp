/*
 * Takes a puzzle stage through a chain of loads and then through its steps. StartStage opens a
 * session and hands over to the battle side, whose answer leads to the board, then the cat heads
 * and at last StartGame. The load callbacks are bound to the session or check its life token, so
 * ending the session cuts the chain wherever it stands. After that the current step decides what
 * is accepted, from moves on the board to the battle result. Restarting, advancing and exiting all
 * pass through ClearStage, so anything they need from the old stage has to be read before it.
 */
#include "puzzle/VorlakGameCtl.h"

#include <algorithm>
#include <string>

#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/CarLoader.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakStageRules.h"
#include "puzzle/VorlakStageSceneMgr.h"
#include "puzzle/VorlakTotalBlockBagCtl.h"

QF_REGISTER_COMPONENT(VorlakGameCtl);

using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

Ref<VorlakGameCtl> VorlakGameCtl::Instance;
VorlakHook<IVorlakBattle> VorlakGameCtl::Battle;
VorlakHook<IVorlakStageView> VorlakGameCtl::StageView;

namespace {
// Time between the covered board and the reward window; the control mask is up for the whole of
// it.
constexpr float kPerfectRewardDelay = 2.6f;

void SetTimeScale(float s) {
    if (engine::World::HasCurrent()) engine::World::Current().time().timeScale = s;
}
}  // namespace

void VorlakGameCtl::Deserialize(engine::FieldReader& r) { r("blockOffset", blockOffset); }

void VorlakGameCtl::Awake() {
    Instance = Ref<VorlakGameCtl>(this);
    // -1 stands for no stage: Start, StartStage, OnBattleLoaded and NextStage all test for it.
    currentStageID = -1;
    // The block bag takes rewards of shape entries from the first reward on.
    VorlakTotalBlockBagCtl::Instance();
}

void VorlakGameCtl::Start() {
    // A stage may have been started before Start runs; the main screen must not be shown over it.
    if (auto* view = StageView.get(); view && currentStageID == -1) view->ShowMainUI();
}

void VorlakGameCtl::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::SelBlock, this, &VorlakGameCtl::OnSelBlock);
    bus.AddListener(EventKey::StageWin, this, &VorlakGameCtl::OnStageWin);
    bus.AddListener(EventKey::StageLose, this, &VorlakGameCtl::OnStageLose);
}

void VorlakGameCtl::OnDestroy() {
    DropSession();
    // If another controller has taken over Instance, it is left in place.
    if (Instance.get() == this || !Instance) Instance.reset();
}

// ---------------------------------------------------------------- loading

void VorlakGameCtl::StartStage(int stageID) {
    // A stage still up is cleared first, so nothing of it survives into the next one.
    if (currentStageID != -1 || baseBoard) ClearStage();
    // NextStage passes on whatever id the player data gives, so the value for a finished campaign
    // can arrive here; it ends on the main screen with its own tip instead of being looked up.
    if (stageID == PlayerDataCtl::CampaignComplete) {
        AbortStageLoad(kCampaignCompleteTip);
        return;
    }
    auto stage = StageMgr::Instance().GetStage(stageID);
    // A stage without a fight scene is treated like one that does not exist.
    if (!stage || stage->fightSceneID() == -1) {
        engine::Log::Error(std::string(kNoStageTip) + std::to_string(stageID));
        AbortStageLoad(kNoStageTip);
        return;
    }
    if (auto* cam = VorlakCameraCtl::Instance.get()) {
        cam->ResetStageFightCamera();
        cam->ShowStageCamera();
    }
    if (auto* view = StageView.get()) view->ShowStageUI();
    // The game scene holds both modes, so the puzzle music starts with a puzzle stage rather than
    // with the scene (and comes back after a battle that changed it).
    AudioMgr::Instance().PlayBGM(BGM::BGM_block);

    // The step stays None (no moves) until the board is up.
    net::quillfen::StageSession& stageSession = BeginSession(*this, GameSettingTools::Instance().MinLoadingTime());
    // Must be set before InitFightScene: without a battle side OnBattleLoaded runs inside that
    // call, and it gives up when the id is still -1.
    currentStageID = stageID;
    // The plan is read before the next line moves the stage away.
    currentLevelplanItem = stage->plan;
    currentStage = std::move(stage);
    battleHeroData = PlayerHeroDataCtl::Instance().GetBattleHeroDataItems();

    // The loading screen starts timing before any part of the stage can arrive.
    EventCenter::Instance().EventTrigger(EventKey::StartLoadStage, stageSession.loadingStarted());
    InitFightScene();
}

void VorlakGameCtl::AbortStageLoad(const char* tip) {
    // Nothing of the stage is up yet (no board): the session and the state simply go.
    EndSession();
    if (auto* view = StageView.get()) {
        view->ShowMainUI();
        view->ShowTip(tip);
    }
}

void VorlakGameCtl::InitFightScene() {
    IVorlakBattle* battle = Battle.get();
    if (!battle) {
        OnBattleLoaded(true);  // no battle side in this build: the board still plays
        return;
    }
    // The callback is bound to the session, so an answer for a stage that has been cleared does
    // not go on to load a board.
    if (session()) battle->InitData(currentStageID, session()->BindAs<void(bool)>("battleLoaded", [this](bool ok) { OnBattleLoaded(ok); }));
}

void VorlakGameCtl::OnBattleLoaded(bool ok) {
    if (currentStageID == -1) return;
    if (!ok) {
        engine::Log::Error(std::string(kNoStageTip) + std::to_string(currentStageID));
        AbortStageLoad(kNoStageTip);
        return;
    }
    InitBaseBoard();
}

void VorlakGameCtl::InitBaseBoard() {
    if (!session()) return;
    int total = 0;
    // The board is chosen by the sum of the heroes' stars: heroes with 3, 2 and 4 stars ask for
    // the board for 9.
    for (const auto& hero : battleHeroData) total += hero.heroStar;
    Ref<VorlakGameCtl> self(this);
    // A session-bound callback would simply be dropped and leave a late board in the world. The
    // weak token lets this one still run, notice that the session is gone and destroy the board.
    std::weak_ptr<const void> life = session()->LifeToken();
    CarLoader::Instance().LoadCarSyncByTotalStar(total, [self, life](VorlakCar* car) {
        VorlakGameCtl* me = self.get();
        // A board that arrives for a stage already cleared is not wanted.
        if (!me || life.expired()) {
            if (car) engine::Object::Destroy(&car->gameObject());
            return;
        }
        // The stage is still wanted but has no board, so the start is given up as for an unknown
        // stage.
        if (!car) {
            me->AbortStageLoad(kNoStageTip);
            return;
        }
        me->baseBoard = car;
        // LoadBlock picks shapes by this id, so it has to be set before LoadBaseBoardFinished
        // leads to the first three blocks.
        me->baseBoardID = car->id;
        if (auto* scene = VorlakStageSceneMgr::Instance.get()) scene->ShowTableCloth(car->id);
        me->LoadBaseBoardFinished();
    });
}

void VorlakGameCtl::LoadBaseBoardFinished() {
    if (!session()) return;
    // The rest of the start waits in this callback, which the view calls once the heads are in;
    // without a view it is called at once, so both cases take the same path.
    auto headsIn = session()->Bind("headsIn", [this] {
        if (currentStageID == -1) return;
        BlockLoader::Instance().LoadBagBlocks();
        EventCenter::Instance().EventTrigger(EventKey::LoadStageFinished);
        // The curtain stays up for the minimum loading time, the board plays from now on.
        AfterMinLoading("loaded", [] {
            if (auto* view = StageView.get()) view->FinishLoading();
        });
        StartGame();
    });
    if (auto* view = StageView.get()) view->LoadCatHeads(headsIn);
    else headsIn();
}

void VorlakGameCtl::StartGame() {
    currentStep = VorlakGameStpe::Puzzle;
    ReflashThreeBlock();
}

// ---------------------------------------------------------------- offered blocks

VorlakBlockPtr VorlakGameCtl::LoadBlock() {
    VorlakBlockPtr block = BlockLoader::Instance().CreateBlockByBaseBoardID(baseBoardID);
    if (!block) return nullptr;
    // SelectBlock looks controllers up in the scene by block id, so a block that is not added here
    // could not be picked up.
    if (auto* scene = VorlakStageSceneMgr::Instance.get())
        if (auto* c = block->blockController.get()) scene->AddVorlakBlockCotroller(*c);
    return block;
}

VorlakBlockPtr VorlakGameCtl::LoadToolBlock() {
    VorlakBlockPtr block = BlockLoader::Instance().CreateToolBlock();
    if (!block) return nullptr;
    if (auto* scene = VorlakStageSceneMgr::Instance.get())
        if (auto* c = block->blockController.get()) scene->AddVorlakBlockCotroller(*c);
    return block;
}

void VorlakGameCtl::ReflashThreeBlock() {
    // All three slots are replaced together; a block that could not be made leaves its slot null,
    // and that slot is skipped when the view is filled.
    block1 = LoadBlock();
    block2 = LoadBlock();
    block3 = LoadBlock();
    if (auto* view = StageView.get()) {
        const VorlakBlockPtr* slots[] = {&block1, &block2, &block3};
        for (int k = 0; k < 3; ++k)
            if (*slots[k]) view->SetBlockItemData(k, **slots[k]);
    }
}

VorlakBlockPtr VorlakGameCtl::GetOfferedBlock(int index) const {
    switch (index) {
        case 0: return block1;
        case 1: return block2;
        case 2: return block3;
        default: return nullptr;
    }
}

bool VorlakGameCtl::IsOnBoard(const VorlakBlockPtr& block) const {
    // An empty slot counts as not on the board.
    VorlakBlockCotroller* c = block ? block->blockController.get() : nullptr;
    return c && c->isInCar;
}

// ---------------------------------------------------------------- board state

bool VorlakGameCtl::CheckBoardComplete() const {
    VorlakCar* car = baseBoard.get();
    if (!car) return false;
    // One live uncovered cell is enough to answer false. Cells that no longer exist are skipped,
    // and a board with no cells at all counts as complete.
    for (const auto& item : car->vorlakBlockItems)
        if (auto* c = item.get(); c && !c->isUsed) return false;
    return true;
}

int VorlakGameCtl::CountUsedCells() const {
    VorlakCar* car = baseBoard.get();
    return car ? car->UsedCellCount() : 0;
}

float VorlakGameCtl::GetPuzzleStep() const {
    VorlakCar* car = baseBoard.get();
    return car ? VorlakStageRules::BoardFill(car->UsedCellCount(), car->CellCount()) : 0.0f;
}

// ---------------------------------------------------------------- completion

void VorlakGameCtl::PuzzleComplate() {
    currentStep = VorlakGameStpe::PuzzleComplate;
    engine::Log::Info("完美拼合了");
    if (auto* scene = VorlakStageSceneMgr::Instance.get()) scene->ShowBlockEffect();
    // If the perfect reward was already taken for this stage, only the block effect is shown, with
    // no mask and no window.
    if (PlayerDataCtl::Instance().IsGerPerfectReward(currentStageID)) return;
    if (auto* view = StageView.get()) view->ShowControlMask(true);
    After(kPerfectRewardDelay, "perfectReward", [this] { GetComplateReword(); });
}

void VorlakGameCtl::GetComplateReword() {
    if (auto* view = StageView.get()) {
        view->ShowControlMask(false);
        view->ShowGetPrefectRewordWindow([] {});
    }
    AudioMgr::Instance().PlaySE(SE::Complete);
}

// ---------------------------------------------------------------- battle

bool VorlakGameCtl::CanStartFight() const {
    return VorlakStageRules::CanStartFight(totalBlocks, static_cast<bool>(currentSelBlock), currentStep);
}

bool VorlakGameCtl::ConfirmFight() {
    if (!CanStartFight()) return false;
    // Leaving the Puzzle step is what freezes the board, because picking up, dragging, dropping
    // and rotating ask the rules about the step before they change a block.
    currentStep = VorlakGameStpe::Fight;
    if (auto* battle = Battle.get()) battle->RefreshHeroSkill();
    return true;
}

void VorlakGameCtl::OnStageWin() {
    if (!VorlakStageRules::TakesResult(currentStageID, currentStep)) return;
    // The step moves on before the report is shown, so a further result event is judged against
    // FightWin and no longer against the step that took this one.
    currentStep = VorlakGameStpe::FightWin;
    if (auto* battle = Battle.get()) battle->ShowReport(ReportType::Win);
}

void VorlakGameCtl::OnStageLose() {
    if (!VorlakStageRules::TakesResult(currentStageID, currentStep)) return;
    currentStep = VorlakGameStpe::FightLose;
    if (auto* battle = Battle.get()) battle->ShowReport(ReportType::Lose);
}

// ---------------------------------------------------------------- leaving

void VorlakGameCtl::ClearStage() {
    // Everything scheduled for this stage stands down with its session: timer tasks, the fly-back
    // and any load still on its way.
    EndSession([this] {
        // This has to happen while the stage state still refers to the board. Placed blocks are
        // children of the board and go with it.
        if (auto* car = baseBoard.get()) {
            car->gameObject().SetActive(false);  // out of every ray cast now, gone at the end of the frame
            engine::Object::Destroy(&car->gameObject());
        }
    });
    // A stage can be left while paused; without this the next one would start with time standing
    // still.
    SetTimeScale(1);
    EventCenter::Instance().EventTrigger(EventKey::ClearStage);
}

void VorlakGameCtl::RestartStage() {
    SetTimeScale(1);
    // ClearStage replaces the stage state, so the id is copied first.
    int id = currentStageID;
    ClearStage();
    StartStage(id);
}

void VorlakGameCtl::NextStage() {
    // The stage is marked as passed before GetNextStageID is asked, since that answer depends on
    // the player's progress; with no stage up there is nothing to mark.
    if (currentStageID != -1) PlayerDataCtl::Instance().PassStage(currentStageID);
    SetTimeScale(1);
    ClearStage();
    StartStage(PlayerDataCtl::Instance().GetNextStageID());
}

void VorlakGameCtl::ExitStage() {
    SetTimeScale(1);
    // Sent before ClearStage, while currentStageID still names the stage being left.
    EventCenter::Instance().EventTrigger(EventKey::StageExit, currentStageID);
    ClearStage();
    if (auto* view = StageView.get()) view->ShowMainUI();
}

// Pausing touches the time scale alone; the step is kept, so the stage goes on where it was.
void VorlakGameCtl::PauseGame() { SetTimeScale(0); }
void VorlakGameCtl::ResumeGame() { SetTimeScale(1); }

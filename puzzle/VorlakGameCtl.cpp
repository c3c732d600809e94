#include "puzzle/VorlakGameCtl.h"

#include <algorithm>
#include <string>

#include "config/puzzle/BaseBlockDataTools.h"
#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "config/stage/StageMgr.h"
#include "puzzle/BlockLoader.h"
#include "puzzle/CarLoader.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakGrid.h"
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
constexpr float kFlyBackTime = 0.2f;
constexpr float kTableEffectDelay = 0.5f;
constexpr float kPerfectRewardDelay = 2.6f;
constexpr float kCastLength = 100.0f;
const Vec3 kShowLift{0, 5, 0};

engine::Ray Down(Vec3 from) { return engine::Ray{from, Vec3{0, -1, 0}}; }
void SetTimeScale(float s) {
    if (engine::World::HasCurrent()) engine::World::Current().time().timeScale = s;
}
}  // namespace

void VorlakGameCtl::Deserialize(engine::FieldReader& r) { r("blockOffset", blockOffset); }

void VorlakGameCtl::Awake() {
    Instance = Ref<VorlakGameCtl>(this);
    currentStageID = -1;
    // The block bag takes rewards of shape entries from the first reward on.
    VorlakTotalBlockBagCtl::Instance();
}

void VorlakGameCtl::Start() {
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
    if (Instance.get() == this || !Instance) Instance.reset();
}

// ---------------------------------------------------------------- loading

void VorlakGameCtl::StartStage(int stageID) {
    // A stage still up is cleared first, so nothing of it survives into the next one.
    if (currentStageID != -1 || baseBoard) ClearStage();
    if (stageID == PlayerDataCtl::CampaignComplete) {
        AbortStageLoad(kCampaignCompleteTip);
        return;
    }
    auto stage = StageMgr::Instance().GetStage(stageID);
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
    currentStageID = stageID;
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
    for (const auto& hero : battleHeroData) total += hero.heroStar;
    Ref<VorlakGameCtl> self(this);
    std::weak_ptr<const void> life = session()->LifeToken();
    CarLoader::Instance().LoadCarSyncByTotalStar(total, [self, life](VorlakCar* car) {
        VorlakGameCtl* me = self.get();
        // A board that arrives for a stage already cleared is not wanted.
        if (!me || life.expired()) {
            if (car) engine::Object::Destroy(&car->gameObject());
            return;
        }
        if (!car) {
            me->AbortStageLoad(kNoStageTip);
            return;
        }
        me->baseBoard = car;
        me->baseBoardID = car->id;
        me->LoadBaseBoardFinished();
    });
}

void VorlakGameCtl::LoadBaseBoardFinished() {
    if (!session()) return;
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
    VorlakBlockCotroller* c = block ? block->blockController.get() : nullptr;
    return c && c->isInCar;
}

// ---------------------------------------------------------------- board state

bool VorlakGameCtl::CheckBoardComplete() const {
    VorlakCar* car = baseBoard.get();
    if (!car) return false;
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

void VorlakGameCtl::MarkCellsUnder(VorlakBlockCotroller& block, Vec3 lift, bool used) {
    const uint32_t mask = PuzzleLayers::Mask(PuzzleLayers::Car());
    for (Vec3 p : block.GetBlockPose()) {
        auto hit = engine::Physics::Raycast(Down(p + lift), kCastLength, mask);
        if (!hit || !hit->collider) continue;
        if (auto* item = hit->collider->gameObject().GetComponentInParent<VorlakCarItem>()) item->isUsed = used;
    }
}

// ---------------------------------------------------------------- picking up, dragging, dropping

void VorlakGameCtl::OnSelBlock(int blockID) { SelectBlock(blockID); }

Vec3 VorlakGameCtl::ShowPointTarget(VorlakBlockCotroller& block) const {
    Vec3 show = VorlakStageSceneMgr::Instance ? VorlakStageSceneMgr::Instance->GetBlockStartPos(0) : Vec3{};
    return Vec3{} - block.BlocksLocalCenter() + show + kShowLift;
}

void VorlakGameCtl::SelectBlock(int blockID) {
    if (!VorlakStageRules::TakesMoves(currentStep)) return;
    // One block at a time: a second finger must not leave the first block hanging in mid-air.
    if (currentSelBlock) return;
    VorlakStageSceneMgr* scene = VorlakStageSceneMgr::Instance.get();
    VorlakBlockCotroller* block = scene ? scene->GetVorlakBlockCotroller(blockID) : nullptr;
    if (!block) return;
    Vec3 target;
    if (block->isInCar) {
        MarkCellsUnder(*block, blockOffset, false);
        target = block->Position() + blockOffset;
    } else {
        target = Vec3{} - block->BlocksLocalCenter() + scene->GetBlockStartPos(0) + blockOffset;
    }
    block->transform().setPosition(target);
    currentSelBlock = block;
    UpdateDropPreview();
}

void VorlakGameCtl::MoveTouchIsland(Vec3 moveDir) {
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block || !VorlakStageRules::TakesMoves(currentStep)) return;
    block->transform().setPosition(block->transform().position() - moveDir);
    UpdateDropPreview();
}

VorlakGameCtl::DropTest VorlakGameCtl::TestDrop(VorlakBlockCotroller& block) const {
    DropTest test;
    auto poses = block.GetBlockPose();
    // A block without cells covers nothing and never lands.
    if (poses.empty()) {
        test.valid = false;
        test.overNothing = true;
        return test;
    }
    const int ground = PuzzleLayers::Ground(), car = PuzzleLayers::Car();
    const uint32_t mask = PuzzleLayers::Mask(ground) | PuzzleLayers::Mask(car);
    Vec3 offset{10000, 10000, 10000};
    for (Vec3 p : poses) {
        auto hits = engine::Physics::RaycastAll(Down(p), kCastLength, mask);
        CellTest cell;
        if (hits.empty()) {
            test.overNothing = true;
            test.valid = false;
            test.cells.push_back(cell);
            continue;
        }
        for (const auto& hit : hits) {
            engine::Collider* col = hit.collider.get();
            if (!col) continue;
            if (col->gameObject().layer() == ground) {
                cell.blocked = true;
                break;
            }
            if (col->gameObject().layer() != car) continue;
            auto* item = col->gameObject().GetComponentInParent<VorlakCarItem>();
            if (!item) continue;
            if (item->isUsed) cell.blocked = true;  // never two blocks on one cell
            if (offset.Length() > 1000) offset = col->transform().position() - p;
            cell.item = item;
            test.items.emplace_back(item);
        }
        if (cell.blocked) test.valid = false;
        test.cells.push_back(cell);
    }
    test.offset = offset;
    if (test.items.empty()) test.valid = false;
    return test;
}

void VorlakGameCtl::UpdateDropPreview() {
    VorlakCar* car = baseBoard.get();
    if (!car) return;
    car->ClearPreview();
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block) return;
    DropTest test = TestDrop(*block);
    const bool fits = test.valid;
    for (const auto& cell : test.cells)
        if (auto* item = cell.item.get()) item->SetPreview(fits ? VorlakDropPreview::Fits : VorlakDropPreview::Blocked);
}

void VorlakGameCtl::ReleaseTouchIsland() {
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block) return;
    if (auto* car = baseBoard.get()) car->ClearPreview();
    if (!VorlakStageRules::TakesMoves(currentStep)) return;
    DropTest test = TestDrop(*block);
    if (!test.valid) {
        MoveBlockToInitPos();
        return;
    }
    TogetherBlock(test.offset, test.items);
}

void VorlakGameCtl::TogetherBlock(Vec3 posOffset, const std::vector<Ref<VorlakCarItem>>& cacheItems) {
    VorlakBlockCotroller* block = currentSelBlock.get();
    VorlakCar* car = baseBoard.get();
    if (!block || !car) return;
    if (isUseToolBlock) {
        // A tool block is paid for when it lands; without one left the block goes back.
        if (KnapsackCtl::Instance().GetToolBlockNum() <= 0) {
            isUseToolBlock = false;
            MoveBlockToInitPos();
            return;
        }
        KnapsackCtl::Instance().ChangeToolBlockNum(-1);
        if (cacheBlock)
            if (auto* cached = cacheBlock->blockController.get(); cached && cached != block)
                if (auto* scene = VorlakStageSceneMgr::Instance.get()) scene->RemoveVorlakBlockCotroller(*cached);
        cacheBlock.reset();
        isUseToolBlock = false;
    }
    AudioMgr::Instance().PlaySE("SE_updown");
    Vec3 newPos = block->transform().position() + posOffset;
    if (auto* holder = car->carBlockContainer.get()) block->transform().SetParent(&holder->transform(), true);
    block->SetPosition(newPos);
    if (!block->isInCar) {
        AddNewBlock();
        if (!CheckBoardComplete()) block->ShowPuzzleEffect();
    }
    block->isInCar = true;
    for (const auto& item : cacheItems)
        if (auto* c = item.get()) c->isUsed = true;
    currentStep = VorlakGameStpe::Puzzle;
    currentSelBlock.reset();
    if (CheckBoardComplete()) PuzzleComplate();
    BlockLoader::Instance().ClearRandmonGroup();
}

void VorlakGameCtl::AddNewBlock() {
    VorlakBlockCotroller* block = currentSelBlock.get();
    const int used = CountUsedCells();
    ++totalBlocks;
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, used);
    if (auto* view = StageView.get()) view->ReflashFightBtnType();
    After(kTableEffectDelay, "tableEffect", [] { EventCenter::Instance().EventTrigger(EventKey::ShowTableEffect); });
    if (block) {
        if (auto* view = StageView.get()) view->UseBlock(block->id);
        block->isInCar = true;
    }
    if (IsOnBoard(block1) && IsOnBoard(block2) && IsOnBoard(block3)) ReflashThreeBlock();
}

void VorlakGameCtl::MoveBlockToInitPos() {
    VorlakBlockCotroller* block = currentSelBlock.get();
    if (!block) return;
    currentStep = VorlakGameStpe::BlockAutoMove;
    Vec3 target = block->isInCar ? block->Position() : ShowPointTarget(*block);
    if (!session()) return;
    Ref<VorlakBlockCotroller> held(block);
    auto flyBack = engine::Tweens::Move(block->transform(), target, kFlyBackTime).SetLink(Ref<engine::Object>(this));
    session()->Track(flyBack.OnComplete(session()->Bind("flyBack", [this, held] {
        if (VorlakBlockCotroller* b = held.get()) {
            if (b->isInCar) {
                b->SetPosition(b->Position());
                MarkCellsUnder(*b, blockOffset, true);
            } else {
                b->transform().setLocalPosition({});
            }
        }
        currentSelBlock.reset();
        currentStep = VorlakGameStpe::Puzzle;
    })));
}

// ---------------------------------------------------------------- rotation

void VorlakGameCtl::RotateBlock(int id) {
    if (!VorlakStageRules::TakesMoves(currentStep)) return;
    int slot = -1;
    for (int k = 0; k < 3; ++k)
        if (auto b = GetOfferedBlock(k); b && b->id == id) slot = k;
    if (slot < 0) return;
    VorlakBlockPtr block = GetOfferedBlock(slot);
    VorlakBlockCotroller* c = block->blockController.get();
    // A placed or held block keeps its shape: its cells are on (or over) the board.
    if (!c || c->isInCar || currentSelBlock.get() == c) return;
    const BaseBlockDataItem* next = BaseBlockDataTools::Instance().GetBaseBlockDataItem(block->itemData.Rotate);
    if (!next) {
        engine::Log::Error("方块旋转后的形状不存在: " + std::to_string(block->itemData.id) + " -> " + std::to_string(block->itemData.Rotate));
        return;
    }
    if (vorlak::CountCells(next->BlockDataList) == 0) {
        engine::Log::Error("方块旋转后的形状没有格子: " + std::to_string(next->id));
        return;
    }
    block->itemData = *next;
    if (block->picIndex < 0 || block->picIndex >= static_cast<int>(next->picPaths.size())) block->picIndex = 0;
    if (auto* view = StageView.get()) view->ChangeItemSprite(slot, block->PictureID());
    VorlakBlockData data;
    data.id = block->id;
    data.blockID = next->id;
    data.sourceData = next->BlockDataList;
    if (block->picIndex < static_cast<int>(next->picPaths.size())) data.imageSource = next->picPaths[static_cast<size_t>(block->picIndex)];
    data.pictureID = block->PictureID();
    c->ChangeBlockData(data);
}

// ---------------------------------------------------------------- completion

void VorlakGameCtl::PuzzleComplate() {
    currentStep = VorlakGameStpe::PuzzleComplate;
    engine::Log::Info("完美拼合了");
    if (auto* scene = VorlakStageSceneMgr::Instance.get()) scene->ShowBlockEffect();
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
    currentStep = VorlakGameStpe::Fight;
    if (auto* battle = Battle.get()) battle->RefreshHeroSkill();
    return true;
}

void VorlakGameCtl::OnStageWin() {
    if (!VorlakStageRules::TakesResult(currentStageID, currentStep)) return;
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
        if (auto* car = baseBoard.get()) {
            car->gameObject().SetActive(false);  // out of every ray cast now, gone at the end of the frame
            engine::Object::Destroy(&car->gameObject());
        }
    });
    SetTimeScale(1);
    EventCenter::Instance().EventTrigger(EventKey::ClearStage);
}

void VorlakGameCtl::RestartStage() {
    SetTimeScale(1);
    int id = currentStageID;
    ClearStage();
    StartStage(id);
}

void VorlakGameCtl::NextStage() {
    if (currentStageID != -1) PlayerDataCtl::Instance().PassStage(currentStageID);
    SetTimeScale(1);
    ClearStage();
    StartStage(PlayerDataCtl::Instance().GetNextStageID());
}

void VorlakGameCtl::ExitStage() {
    SetTimeScale(1);
    EventCenter::Instance().EventTrigger(EventKey::StageExit, currentStageID);
    ClearStage();
    if (auto* view = StageView.get()) view->ShowMainUI();
}

void VorlakGameCtl::PauseGame() { SetTimeScale(0); }
void VorlakGameCtl::ResumeGame() { SetTimeScale(1); }

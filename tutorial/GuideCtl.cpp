#include "tutorial/GuideCtl.h"

#include <algorithm>
#include "config/guide/GuideStepTools.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "engine/render/Camera.h"
#include "island/IslandStageView.h"
#include "island/IslandController.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "tutorial/GetDiamondBoxGuide.h"
#include "tutorial/GuideLayers.h"
#include "tutorial/GetHeroGuide.h"
#include "tutorial/HeroShowGuide.h"
#include "tutorial/PuzzleGuide.h"
#include "tutorial/StartStageGuide.h"
#include "tutorial/UpdateHeroGuide.h"
#include "tutorial/VorlakStageGuide.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(GuideCtl);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;

engine::Ref<GuideCtl> GuideCtl::Instance;

namespace {
PlayerDataCtl& Profile() { return PlayerDataCtl::Instance(); }
int CurrentIslandStage() { return IslandStageView::Current().stageID(); }
// The lose report waits this long at least (the report itself may come later).
constexpr double kHeroUpdateDelay = 1.0;

// Ends a guide if it is still running and empties the slot either way. A guide that was skipped or
// cleared earlier is not running, so markPassed does not record it after the fact.
template <class G>
void Forget(engine::Ref<G>& guide, bool markPassed) {
    if (IsRunning(guide)) {
        if (markPassed) guide->Finish();
        else guide->ClearGuide();
    }
    guide = {};
}
}  // namespace

void GuideCtl::Deserialize(engine::FieldReader& r) { r("topContainer", topContainer); }

void GuideCtl::Awake() {
    Instance = engine::Ref<GuideCtl>(this);
    GuideLayers::SetTop(topContainer.get());
    // Polls the moments no event marks: the map settling after a return, the lose report showing,
    // the puzzle stage's curtain lifting.
    EnableUpdate();
}

void GuideCtl::OnDestroy() {
    GuideLayers::ClearTop(topContainer.get());
    if (Instance.get() == this) Instance = {};
}

void GuideCtl::Start() {
    auto& p = Profile();
    // Stage 2 counts as well because ShowStartStageGuide covers both stages under two different
    // guide ids.
    if (!p.IsPassStage(1) || !p.IsPassStage(2)) ShowStartStageGuide();
    // Checked by guide id: a stage or chapter with the guide's number has nothing to do with it.
    if (p.IsPassStage(101) && !p.IsPassGuide(GuideIDs::GetHero)) NextFrame(&GuideCtl::ShowGetHeroGuide);
    if (p.IsPassStage(110) && !p.IsPassGuide(GuideIDs::DiamondBox)) NextFrame(&GuideCtl::ShowFreeDiamondBox);
}

// Runs the given Show method one frame later. That method checks the profile itself at that time,
// so a guide passed in the meantime is not shown.
void GuideCtl::NextFrame(void (GuideCtl::*show)()) {
    TimerTools::Instance().AddFrameTask(engine::Action::Bind(this, "guideNextFrame", [this, show] { (this->*show)(); }), 1);
}

void GuideCtl::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::StartStage, this, &GuideCtl::OnStartStage);
    bus.AddListener(EventKey::IslandMoveToTarget, this, &GuideCtl::OnIslandMoveToTarget);
    bus.AddListener(EventKey::ReturnToMap, this, &GuideCtl::OnReturnToMap);
    bus.AddListener(EventKey::ClearStage, this, &GuideCtl::OnClearStage);
    bus.AddListener(EventKey::TouchSelectIsland, this, &GuideCtl::OnTouchSelectIsland);
    bus.AddListener(EventKey::TouchUnSelectIsland, this, &GuideCtl::OnTouchUnSelectIsland);
    bus.AddListener(EventKey::BegainBossFight, this, &GuideCtl::OnBegainBossFight);
    bus.AddListener(EventKey::ArmyDie, this, &GuideCtl::OnArmDie);
    bus.AddListener(EventKey::StageOver, this, &GuideCtl::OnStageOver);
    bus.AddListener(EventKey::GetBlockWindowBlockEndMove, this, &GuideCtl::OnBlockWindowEndMove);
    bus.AddListener(EventKey::LoadStageFinished, this, &GuideCtl::OnPuzzleStageLoaded);
    bus.AddListener(EventKey::GetNewBlock, this, &GuideCtl::OnGetNewBlock);
    bus.AddListener(EventKey::AddANewBlockSuccess, this, &GuideCtl::OnBlockPlaced);
}

// ---------------------------------------------------------------- the course of a stage

void GuideCtl::OnStartStage() {
    // Starting a stage is what the start and recruiting guides lead up to, so whatever still runs
    // counts as passed. This is the clearing that GetHeroGuideStep prepares for before it calls
    // StartStage.
    Forget(startStageGuide, true);
    Forget(heroShowGuide, true);
    Forget(getHeroGuide, true);
    // A lose guide still waiting from the stage before must not appear over the new one.
    heroUpdatePending_ = false;
}

void GuideCtl::OnIslandMoveToTarget() {
    if (CurrentIslandStage() != 1) return;
    ShowPuzzleGuide();
    IslandStageView::Current().OpenDropGuide();
}

void GuideCtl::LeaveIslandStage() {
    // heroUpdatePending_ is left alone here: Update drops it when the game step returns to None
    // without a report, and OnStartStage drops it too.
    dieCountArmed_ = false;
    // Left mid-fight: the hero-show guide goes without being marked and comes back next time;
    // the lose guide goes with its report when the player leaves it some other way.
    Forget(heroShowGuide, false);
    Forget(updateHeroGuide, false);
}

void GuideCtl::OnReturnToMap() {
    // Reaching the map records the puzzle guide, while OnClearStage drops it unrecorded. The slot
    // is emptied by whichever runs first, so the second finds nothing to end.
    Forget(puzzleGuide, true);
    LeaveIslandStage();
    auto& p = Profile();
    // Each follow-up is armed at most once, however often the player comes back without the
    // new-block animation in between.
    if (p.IsPassStage(1) && !p.IsPassStage(2)) armStartStage_ = true;
    if (p.IsPassStage(101) && !p.IsPassGuide(GuideIDs::GetHero)) armGetHero_ = true;
    if (p.IsPassStage(110) && !p.IsPassGuide(GuideIDs::DiamondBox)) armDiamondBox_ = true;
}

void GuideCtl::OnClearStage() {
    // Both modes clear their stage with this: no guide of a stage outlives it.
    Forget(puzzleGuide, false);
    Forget(vorlakStageGuide, false);
    // Otherwise Update would go on polling for a puzzle stage that has been cleared.
    vorlakPending_ = false;
    LeaveIslandStage();
}

// The new cells have landed, but a chest or the ship may still follow under the mask: the guides
// wait for the map to be quiet (Update) rather than point under a window.
void GuideCtl::OnBlockWindowEndMove() {
    if (MapIsQuiet()) RunFollowUps();
}

void GuideCtl::OnGetNewBlock(int stageID) {
    // Stage 105's reward brings the recruitment too; armed like the others, so it never comes twice.
    if (stageID == 105 && !Profile().IsPassGuide(GuideIDs::GetHero)) armGetHero_ = true;
}

void GuideCtl::RunFollowUps() {
    const bool start = armStartStage_, hero = armGetHero_, box = armDiamondBox_;
    // Copied and cleared before anything is shown, so a call that leads back here finds no flag
    // set and repeats no guide.
    armStartStage_ = armGetHero_ = armDiamondBox_ = false;
    if (start) ShowStartStageGuide();
    if (hero) ShowGetHeroGuide();
    if (box) ShowFreeDiamondBox();
}

bool GuideCtl::MapIsQuiet() {
    // Back on the island map with no window over it: the reward sequence is over.
    WindowBase* w = WindowBase::Instance.get();
    if (!w || !w->Tran_MainUI || !w->Tran_MainUI->activeInHierarchy() || w->maskObj) return false;
    if (const IslandStageView g = IslandStageView::Current(); g && g.step() != GameStep::None) return false;
    if (w->TipsContainer)
        for (const auto& c : w->TipsContainer->transform().children())
            if (c->activeSelf()) return false;
    return true;
}

// Picking the island up only hides the hand; the guide keeps running, and letting go shows it
// again.
void GuideCtl::OnTouchSelectIsland() {
    if (IsRunning(puzzleGuide)) puzzleGuide->HideGuide(1);
}

void GuideCtl::OnTouchUnSelectIsland() {
    if (!IsRunning(puzzleGuide)) return;
    puzzleGuide->ShowGuide(1);
    const engine::Vec3 pos = IslandStageView::Current().CurrentBlockPos();
    if (pos.Length() > 10000) {
        Forget(puzzleGuide, true);
        return;
    }
    if (auto* step = puzzleGuide->GetGuideByID<PuzzleGuideStep>(1)) PointAtFreeBlock(*step, pos);
}

void GuideCtl::OnBlockPlaced() {
    if (auto* g = IsRunning(puzzleGuide) ? dynamic_cast<PuzzleGuide*>(puzzleGuide.get()) : nullptr) g->BlockPlaced();
}

void GuideCtl::OnBegainBossFight() {
    // A repeat of the event while the count is armed must not set it back to zero.
    if (CurrentIslandStage() != 101 || dieCountArmed_) return;
    dieCountArmed_ = true;
    BossFightDieSoldierNum = 0;
}

void GuideCtl::OnArmDie(int) {
    if (!dieCountArmed_) return;
    const IslandStageView g = IslandStageView::Current();
    if (!g || g.stageID() != 101 || g.step() != GameStep::BossFight) return;
    if (BossFightDieSoldierNum++ == 1) {
        dieCountArmed_ = false;
        ShowHeroShowGuide();
    }
}

void GuideCtl::OnStageOver(ReportType type) {
    dieCountArmed_ = false;
    Forget(heroShowGuide, false);
    // The report comes up now: a drag guide still running would cover it. It is not passed, so
    // a stage lost before its blocks were placed shows it again next time.
    if (type == ReportType::Lose) Forget(puzzleGuide, false);
    if (type != ReportType::Lose) return;
    if (PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty() || Profile().IsFirstHaveHeroLose()) return;
    // Shown over the lose report, so it waits for the report to be up.
    heroUpdatePending_ = true;
    heroUpdateAt_ = engine::World::Current().time().unscaledTime + kHeroUpdateDelay;
}

void GuideCtl::OnPuzzleStageLoaded() {
    // Loading alone is not enough to show the guide, so only a flag is set; Update waits for
    // StageIsReady.
    if (!Profile().IsPassGuide(GuideIDs::VorlakStage)) vorlakPending_ = true;
}

GuideBase* GuideCtl::RunningGuide() const {
    for (const engine::Ref<GuideBase>* g : {&puzzleGuide, &startStageGuide, &heroShowGuide, &getHeroGuide, &updateHeroGuide,
                                            &diamondBoxGuide, &vorlakStageGuide})
        if (IsRunning(*g)) return g->get();
    return nullptr;
}

bool GuideCtl::MayShowMapGuide(Show show, bool itsTurn) {
    // Nobody jumps the queue: a guide asked for while others wait goes behind them.
    if (!RunningGuide() && !startPending_ && (waiting_.empty() || itsTurn)) return true;
    if (std::find(waiting_.begin(), waiting_.end(), show) == waiting_.end()) waiting_.push_back(show);
    return false;
}

bool GuideCtl::MayShowStageGuide(const char* name) {
    struct Aside {
        engine::Ref<GuideBase>* guide;
        Show show;
    };
    for (const Aside& a : {Aside{&startStageGuide, &GuideCtl::ShowStartStageGuide}, Aside{&getHeroGuide, &GuideCtl::ShowGetHeroGuide},
                           Aside{&diamondBoxGuide, &GuideCtl::ShowFreeDiamondBox}})
        if (IsRunning(*a.guide)) {
            // Not passed: it comes back, first, once the map is quiet.
            Forget(*a.guide, false);
            if (std::find(waiting_.begin(), waiting_.end(), a.show) == waiting_.end()) waiting_.push_front(a.show);
        }
    if (GuideBase* other = RunningGuide()) {
        engine::Log::Info(std::string("引导进行中，跳过: ") + name + " (" + other->gameObject().name() + ")");
        return false;
    }
    return true;
}

void GuideCtl::ShowWaiting() {
    // A map guide shows on the quiet map only: its targets are there, and a stage start would end it.
    if (waiting_.empty() || RunningGuide() || !MapIsQuiet()) return;
    const Show show = waiting_.front();
    waiting_.pop_front();
    turn_ = show;
    (this->*show)();
    turn_ = nullptr;
}

void GuideCtl::Update() {
    if (armedFollowUps() > 0 && MapIsQuiet()) RunFollowUps();
    ShowWaiting();
    if (heroUpdatePending_ && engine::World::Current().time().unscaledTime >= heroUpdateAt_) {
        const GuideStepItem* row = GuideStepTools::Instance().Find(GuideIDs::UpdateHero);
        engine::GameObject* item = row ? engine::GameObject::Find(row->target) : nullptr;
        if (item && item->activeInHierarchy()) {
            heroUpdatePending_ = false;
            ShowHeroUpdateGuide();
        } else if (const IslandStageView g = IslandStageView::Current(); g && g.step() == GameStep::None) {
            heroUpdatePending_ = false;  // the stage went without a report
        }
    }
    if (vorlakPending_ && VorlakStageGuide::StageIsReady()) {
        vorlakPending_ = false;
        ShowVorlakStageGuide();
    }
}

// ---------------------------------------------------------------- showing

void GuideCtl::ShowStartStageGuide() {
    const int id = Profile().IsPassStage(1) ? GuideIDs::StartStage : GuideIDs::FirstStart;
    if (Profile().IsPassGuide(id) || IsRunning(startStageGuide)) return;
    if (startPending_ || !MayShowMapGuide(&GuideCtl::ShowStartStageGuide, turn_ == &GuideCtl::ShowStartStageGuide)) return;
    // It comes up next frame; until then it holds its turn.
    startPending_ = true;
    TimerTools::Instance().AddFrameTask(engine::Action::Bind(this, "startStageGuide", [this, id] {
        startPending_ = false;
        if (Profile().IsPassGuide(id) || IsRunning(startStageGuide)) return;
        if (RunningGuide()) {
            // A stage's guide came up meanwhile: this one waits, first.
            if (std::find(waiting_.begin(), waiting_.end(), &GuideCtl::ShowStartStageGuide) == waiting_.end())
                waiting_.push_front(&GuideCtl::ShowStartStageGuide);
            return;
        }
        auto* g = GuideBase::LoadGuide<StartStageGuide>("StartStageGuide");
        g->GuideID = id;
        startStageGuide = engine::Ref<GuideBase>(g);
        g->Point();
    }), 1);
}

void GuideCtl::ShowPuzzleGuide() {
    if (Profile().IsPassGuide(GuideIDs::Puzzle) || IsRunning(puzzleGuide) || !MayShowStageGuide("PuzzleGuide")) return;
    auto* g = GuideBase::LoadGuide<PuzzleGuide>("PuzzleGuide");
    puzzleGuide = engine::Ref<GuideBase>(g);
    auto* step = g->ShowGuideAs<PuzzleGuideStep>(1);
    const engine::Vec3 pos = IslandStageView::Current().CurrentBlockPos();
    if (!step || pos.Length() > 10000) {
        g->Skip("没有可拖动的岛屿");
        return;
    }
    PointAtFreeBlock(*step, pos);
}

void GuideCtl::PointAtFreeBlock(GuideStepBasse& step, engine::Vec3 blockCentre) {
    step.FollowWorld(blockCentre);
    // Then shows the way: from the block to where it belongs on the target, which is where the
    // block's grid lines up with the player's island.
    const IslandStageView g = IslandStageView::Current();
    if (g.offeredBlocks().empty() || !g.playerIsland()) return;
    IslandController* block = g.offeredBlocks().front()->controller.get();
    IslandController* home = g.playerIsland();
    engine::Camera* cam = engine::Camera::main();
    if (!block || !home || !cam) return;
    engine::Vec3 shift = home->transform().position() - block->transform().position();
    shift.y = 0;
    step.SlideToWorld(blockCentre + shift, cam);
}

void GuideCtl::ShowHeroShowGuide() {
    if (Profile().IsPassGuide(GuideIDs::HeroShow) || IsRunning(heroShowGuide) || !MayShowStageGuide("HeroGuide")) return;
    auto* g = GuideBase::LoadGuide<HeroShowGuide>("HeroGuide");
    heroShowGuide = engine::Ref<GuideBase>(g);
    if (auto* step = g->ShowGuideAs<HeroShowGuideStep>(1))
        if (const GuideStepItem* row = GuideStepTools::Instance().Find(GuideIDs::HeroShow)) step->SayRow(*row);
}

void GuideCtl::ShowGetHeroGuide() {
    armGetHero_ = false;
    if (Profile().IsPassGuide(GuideIDs::GetHero) || IsRunning(getHeroGuide) || !MayShowMapGuide(&GuideCtl::ShowGetHeroGuide, turn_ == &GuideCtl::ShowGetHeroGuide))
        return;
    auto* g = GuideBase::LoadGuide<GetHeroGuide>("GetHeroGuide");
    getHeroGuide = engine::Ref<GuideBase>(g);
    g->ShowGuide(1);
}

void GuideCtl::ShowFreeDiamondBox() {
    armDiamondBox_ = false;
    if (Profile().IsPassGuide(GuideIDs::DiamondBox) || IsRunning(diamondBoxGuide) ||
        !MayShowMapGuide(&GuideCtl::ShowFreeDiamondBox, turn_ == &GuideCtl::ShowFreeDiamondBox))
        return;
    PlayerShopDataCtl::Instance().DiamonBoxFreeNow();
    auto* g = GuideBase::LoadGuide<GetDiamondBoxGuide>("GetDiamondBoxGuide");
    diamondBoxGuide = engine::Ref<GuideBase>(g);
    g->ShowGuide(1);
}

void GuideCtl::ShowHeroUpdateGuide() {
    if (Profile().IsPassGuide(GuideIDs::UpdateHero) || IsRunning(updateHeroGuide) || !MayShowStageGuide("UpdateHeroGuide"))
        return;
    auto* g = GuideBase::LoadGuide<UpdateHeroGuide>("UpdateHeroGuide");
    updateHeroGuide = engine::Ref<GuideBase>(g);
    auto* step = g->GetGuideByID<UpdateHeroGuideStep>(1);
    if (!step) {
        g->Skip("缺少引导步骤");
        return;
    }
    engine::Ref<GuideBase> self(g);
    step->finished = [self] {
        if (self) self->Finish();
    };
    if (const GuideStepItem* row = GuideStepTools::Instance().Find(GuideIDs::UpdateHero)) step->SayRow(*row);
    g->ShowGuide(1);
}

void GuideCtl::ShowVorlakStageGuide() {
    if (Profile().IsPassGuide(GuideIDs::VorlakStage) || IsRunning(vorlakStageGuide) || !MayShowStageGuide("VorlakStageGuide"))
        return;
    auto* g = GuideBase::LoadGuide<VorlakStageGuide>("VorlakStageGuide");
    vorlakStageGuide = engine::Ref<GuideBase>(g);
    g->ShowGuide(1);
}

/*
 * Forwards each question and command to the stage controller, after checking that there is one.
 * The view holds only a reference to the controller it was built with and caches no values, so two
 * reads in a row can differ as the stage moves on. Without a controller, reads give neutral
 * defaults and commands do nothing.
 */
#include "island/IslandStageView.h"

#include "island/GameCtl.h"
#include "island/IslandData.h"

IslandStageView::IslandStageView(GameCtl* ctl) : ctl_(ctl) {}

IslandStageView IslandStageView::Current() { return IslandStageView(GameCtl::Instance.get()); }
float IslandStageView::BossFightSeconds() { return GameCtl::kBossFightSeconds; }

// None is also a controller's own step before a stage starts, so use the bool conversion to tell a
// missing controller from an idle one.
GameStep IslandStageView::step() const { return ctl_ ? ctl_->currentGameStep : GameStep::None; }
int IslandStageView::stageID() const { return ctl_ ? ctl_->currentStageID : 0; }
bool IslandStageView::armyLoaded() const { return ctl_ && ctl_->isSolderLoaded; }
bool IslandStageView::holding() const { return ctl_ && ctl_->touchIsland; }
std::shared_ptr<IslandData> IslandStageView::heldBlock() const { return ctl_ ? ctl_->touchIsland : nullptr; }
float IslandStageView::bossTimeLeft() const { return ctl_ ? ctl_->bossTimeLeft : 0; }
float IslandStageView::energy() const { return ctl_ ? ctl_->recruitEnergy.points() : 0; }
bool IslandStageView::energyRunning() const { return ctl_ && ctl_->recruitEnergy.running(); }
float IslandStageView::energyFill() const { return ctl_ ? ctl_->recruitEnergy.fill() : 0; }
IslandController* IslandStageView::playerIsland() const { return ctl_ ? ctl_->GetPlayerIslandController() : nullptr; }
float IslandStageView::heldHeight() const { return ctl_ ? ctl_->heldHeight : 0; }

// A block without source data counts as unreachable; the check also keeps the dereference below
// valid.
bool IslandStageView::ReachesArmy(const IslandData& block) const {
    return ctl_ && block.sourceData && ctl_->DropReachesArmy(*block.sourceData, 0, 0);
}

// Returns a reference, so the empty case needs a list that outlives the call, hence the static.
// With a controller it is the live list, not a snapshot: copy it before doing anything that may
// change the stage's blocks while looping.
const std::vector<std::shared_ptr<IslandData>>& IslandStageView::offeredBlocks() const {
    static const std::vector<std::shared_ptr<IslandData>> none;
    return ctl_ ? ctl_->freeIslandBlocks : none;
}

bool IslandStageView::StartNextStage() const { return ctl_ && ctl_->StartStage(); }
bool IslandStageView::StartStage(int stageID) const { return ctl_ && ctl_->StartStage(stageID); }
void IslandStageView::ChallengeBoss() const {
    if (GameCtl* c = ctl_.get()) c->StartChallengeBoss();
}
void IslandStageView::Pause() const {
    if (GameCtl* c = ctl_.get()) c->PauseGame();
}
void IslandStageView::Continue() const {
    if (GameCtl* c = ctl_.get()) c->ContinueGame();
}
// True only when a controller exists and Spend accepts the points, so grant what was bought only
// on true.
bool IslandStageView::SpendEnergy(int points) const {
    GameCtl* c = ctl_.get();
    return c && c->recruitEnergy.Spend(points);
}
void IslandStageView::OpenDropGuide() const {
    if (GameCtl* c = ctl_.get()) c->isOpenGuide = true;
}
// Without a controller the answer is a point far outside the scene rather than the origin, which
// could pass for a real place.
engine::Vec3 IslandStageView::CurrentBlockPos() const {
    GameCtl* c = ctl_.get();
    return c ? c->GetCurrentBlockPos() : engine::Vec3{100000, 100000, 100000};
}
void IslandStageView::CreateGuideHero() const {
    if (GameCtl* c = ctl_.get()) c->CreateGuideHero();
}
IslandStageView::operator bool() const { return ctl_.get() != nullptr; }

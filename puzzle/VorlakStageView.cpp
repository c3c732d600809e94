/*
 * Passes questions and commands on to VorlakGameCtl, testing the held reference on each call, so a
 * view may outlive its controller. It stores no stage data of its own. The two powers and the
 * screen registration take another path, through the controller's static Battle and StageView
 * hooks, and do not depend on the held reference.
 */
#include "puzzle/VorlakStageView.h"

#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCar.h"
#include "player/PlayerDataCtl.h"
#include "puzzle/VorlakGameCtl.h"

VorlakStageView::VorlakStageView(VorlakGameCtl* ctl) : ctl_(ctl) {}

// Binds to the controller present at this moment. A kept view does not move on to a later
// controller, so ask again after a scene change.
VorlakStageView VorlakStageView::Current() { return VorlakStageView(VorlakGameCtl::Instance.get()); }

VorlakGameStpe VorlakStageView::step() const { return ctl_ ? ctl_->GetStep() : VorlakGameStpe::None; }
int VorlakStageView::stageID() const { return ctl_ ? ctl_->currentStageID : -1; }
VorlakBlockPtr VorlakStageView::offeredBlock(int slot) const { return ctl_ ? ctl_->GetOfferedBlock(slot) : nullptr; }
float VorlakStageView::boardFill() const { return ctl_ ? ctl_->GetPuzzleStep() : 0; }
bool VorlakStageView::canStartFight() const { return ctl_ && ctl_->CanStartFight(); }
VorlakBlockCotroller* VorlakStageView::heldBlock() const { return ctl_ ? ctl_->currentSelBlock.get() : nullptr; }
VorlakCar* VorlakStageView::board() const { return ctl_ ? ctl_->baseBoard.get() : nullptr; }
int VorlakStageView::boardID() const { return ctl_ ? ctl_->baseBoardID : 0; }
bool VorlakStageView::boardComplete() const { return ctl_ && ctl_->CheckBoardComplete(); }
int VorlakStageView::planID() const { return ctl_ && ctl_->currentLevelplanItem ? ctl_->currentLevelplanItem->id : -1; }
const std::vector<PlayerHeroTransData>& VorlakStageView::battleHeroes() const {
    // Gives the returned reference something to point at without a controller. Otherwise callers
    // get the controller's own list, so copy what must outlast the stage.
    static const std::vector<PlayerHeroTransData> none;
    return ctl_ ? ctl_->battleHeroData : none;
}
int VorlakStageView::lineUpPower() const {
    IVorlakBattle* b = VorlakGameCtl::Battle.get();
    return b ? b->GetTotalPower() : 0;
}
int VorlakStageView::enemyPower() const {
    IVorlakBattle* b = VorlakGameCtl::Battle.get();
    return b ? b->GetEnemyPower() : 0;
}

void VorlakStageView::RegisterScreen(engine::Component& owner, IVorlakStageView& screen) { VorlakGameCtl::StageView.Set(owner, screen); }
// Has no effect once another live owner has registered, so a screen that leaves late does not
// unplug its successor.
void VorlakStageView::UnregisterScreen(const engine::Component& owner) { VorlakGameCtl::StageView.Clear(owner); }

// The const covers only the view: a command still changes the controller behind it.
void VorlakStageView::SelectBlock(int blockID) const {
    if (VorlakGameCtl* c = ctl_.get()) c->SelectBlock(blockID);
}
void VorlakStageView::RotateBlock(int blockID) const {
    if (VorlakGameCtl* c = ctl_.get()) c->RotateBlock(blockID);
}
void VorlakStageView::StartStage(int stageID) const {
    if (VorlakGameCtl* c = ctl_.get()) c->StartStage(stageID);
}
void VorlakStageView::StartNextStage() const {
    if (VorlakGameCtl* c = ctl_.get()) c->StartStage(PlayerDataCtl::Instance().GetNextStageID());
}
bool VorlakStageView::ConfirmFight() const { return ctl_ && ctl_->ConfirmFight(); }
void VorlakStageView::OfferNewBlocks() const {
    if (VorlakGameCtl* c = ctl_.get()) c->ReflashThreeBlock();
}
void VorlakStageView::Pause() const {
    if (VorlakGameCtl* c = ctl_.get()) c->PauseGame();
}
void VorlakStageView::Resume() const {
    if (VorlakGameCtl* c = ctl_.get()) c->ResumeGame();
}
void VorlakStageView::Restart() const {
    if (VorlakGameCtl* c = ctl_.get()) c->RestartStage();
}
void VorlakStageView::Exit() const {
    if (VorlakGameCtl* c = ctl_.get()) c->ExitStage();
}
void VorlakStageView::Clear() const {
    if (VorlakGameCtl* c = ctl_.get()) c->ClearStage();
}
// True as soon as a controller exists, even between stages; stageID() tells whether a stage is up.
VorlakStageView::operator bool() const { return ctl_.get() != nullptr; }

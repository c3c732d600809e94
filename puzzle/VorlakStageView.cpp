#include "puzzle/VorlakStageView.h"

#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCar.h"
#include "puzzle/VorlakGameCtl.h"

VorlakStageView::VorlakStageView(VorlakGameCtl* ctl) : ctl_(ctl) {}

VorlakStageView VorlakStageView::Current() { return VorlakStageView(VorlakGameCtl::Instance.get()); }

VorlakGameStpe VorlakStageView::step() const { return ctl_ ? ctl_->GetStep() : VorlakGameStpe::None; }
int VorlakStageView::stageID() const { return ctl_ ? ctl_->currentStageID : -1; }
VorlakBlockPtr VorlakStageView::offeredBlock(int slot) const { return ctl_ ? ctl_->GetOfferedBlock(slot) : nullptr; }
float VorlakStageView::boardFill() const { return ctl_ ? ctl_->GetPuzzleStep() : 0; }
bool VorlakStageView::canStartFight() const { return ctl_ && ctl_->CanStartFight(); }
VorlakBlockCotroller* VorlakStageView::heldBlock() const { return ctl_ ? ctl_->currentSelBlock.get() : nullptr; }
VorlakCar* VorlakStageView::board() const { return ctl_ ? ctl_->baseBoard.get() : nullptr; }
int VorlakStageView::boardID() const { return ctl_ ? ctl_->baseBoardID : 0; }

void VorlakStageView::SelectBlock(int blockID) const {
    if (VorlakGameCtl* c = ctl_.get()) c->SelectBlock(blockID);
}
void VorlakStageView::RotateBlock(int blockID) const {
    if (VorlakGameCtl* c = ctl_.get()) c->RotateBlock(blockID);
}
VorlakStageView::operator bool() const { return ctl_.get() != nullptr; }

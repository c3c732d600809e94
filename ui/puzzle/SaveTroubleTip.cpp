/*
 * Checks each frame whether progress is kept and tells the player once per spell of trouble, in
 * the puzzle's window when that mode is active and otherwise in the island's.
 */
#include "ui/puzzle/SaveTroubleTip.h"

#include "engine/core/ComponentRegistry.h"
#include "player/PlayerDataTools.h"
#include "ui/island/WindowBase.h"
#include "ui/puzzle/VorlakUICtl.h"

QF_REGISTER_COMPONENT(SaveTroubleTip);

void SaveTroubleTip::Update() {
    if (PlayerDataTools::Instance().ProgressKept()) {
        // Good saves rearm the tip for the next failure.
        telling_ = false;
        return;
    }
    if (telling_) return;
    VorlakUICtl* puzzle = VorlakUICtl::Instance.get();
    if (puzzle && puzzle->IsPuzzleModeActive()) {
        puzzle->ShowTips(std::string(kText));
    } else if (WindowBase* island = WindowBase::Instance.get()) {
        island->ShowTips(std::string(kText));
    } else {
        return;  // no window yet: told as soon as there is one
    }
    telling_ = true;
    ++told_;
}

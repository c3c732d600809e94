/*
 * Tells tap, hold and drag apart on one block button. Pointer down sets isClick and starts the
 * hold timer; a release before it fires rotates the block, while the timer or a drag calls Select,
 * which sends SelBlock with the block's ID. CanAct is checked again at every step, since the board
 * may change during a touch. Update hides the icon while the stage reports this block as held.
 */
#include "ui/puzzle/VorlakBlockUI.h"

#include "engine/ui/PressFeedback.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/TimerTools.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakStageView.h"
#include "ui/puzzle/VorlakNewStageUI.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;

QF_REGISTER_COMPONENT(VorlakBlockUI);

void VorlakBlockUI::Deserialize(engine::FieldReader& r) { r("iconIndex", iconIndex); }

void VorlakBlockUI::Awake() {
    // The press shows only for a touch the block button takes (not on a used slot or mid-fight).
    if (auto* press = gameObject().GetComponent<engine::PressFeedback>()) {
        press->setEnabled(false);
        buttonDownCtl = engine::Ref<engine::PressFeedback>(press);
    }
}

void VorlakBlockUI::EndPress() {
    if (auto* press = buttonDownCtl.get()) press->Release();
}

void VorlakBlockUI::SetIsUsed(bool used) {
    isUsed_ = used;
    if (auto* stage = VorlakNewStageUI::Instance.get()) stage->ShowBlockIcon(iconIndex, !used && !heldShown_);
}

void VorlakBlockUI::Update() {
    VorlakBlockCotroller* held = VorlakStageView::Current().heldBlock();
    // The ID test keeps a slot without a block, whose ID is -1, from counting as held.
    const bool isHeld = held && id >= 0 && held->id == id && !isUsed_;
    if (isHeld == heldShown_) return;
    heldShown_ = isHeld;
    if (auto* stage = VorlakNewStageUI::Instance.get()) stage->ShowBlockIcon(iconIndex, !isUsed_ && !isHeld);
}

bool VorlakBlockUI::CanAct() const {
    const VorlakStageView game = VorlakStageView::Current();
    return !isUsed_ && id >= 0 && game.step() == VorlakGameStpe::Puzzle && !game.heldBlock();
}

void VorlakBlockUI::CancelHold() {
    // This also runs from OnDestroy, when the timer service may already be gone.
    if (touchTimerID >= 0 && TimerTools::HasInstance()) TimerTools::Instance().RemoveTimeTask(touchTimerID);
    touchTimerID = -1;
}

void VorlakBlockUI::Select() {
    // Cleared first, so the release that follows a hold does not also rotate the block.
    isClick = false;
    CancelHold();
    EndPress();
    if (!CanAct()) return;
    EventCenter::Instance().EventTrigger(EventKey::SelBlock, id);
}

void VorlakBlockUI::OnPointerDown(engine::PointerEventData&) {
    // The bag closes on any touch of the button, even one CanAct then refuses.
    if (auto* stage = VorlakNewStageUI::Instance.get()) stage->HideBag();
    if (!CanAct()) return;
    isClick = true;
    CancelHold();
    if (auto* press = buttonDownCtl.get()) press->Press();
    touchTimerID = TimerTools::Instance().AddTimeTask(
        engine::Action::Bind(this, "hold", [this] {
            // The task is already firing, so its ID is forgotten before Select calls CancelHold.
            touchTimerID = -1;
            Select();
        }),
        kHoldSeconds, net::quillfen::TimeUnit::Second);
}

void VorlakBlockUI::OnPointerUp(engine::PointerEventData&) {
    CancelHold();
    EndPress();
    if (!isClick) return;
    isClick = false;
    if (!CanAct()) return;
    VorlakStageView::Current().RotateBlock(id);
}

void VorlakBlockUI::OnBeginDrag(engine::PointerEventData&) {
    if (isUsed_) return;
    Select();
}

void VorlakBlockUI::OnDrag(engine::PointerEventData&) {
    // Movement rules out both a hold and a tap, so the coming release does not rotate.
    CancelHold();
    isClick = false;
}

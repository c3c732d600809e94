/*
 * Shows a price and turns the first tap on yes or no into the final answer. Init supplies the
 * texts and the action to run; Answer closes the window in both cases and runs the action for yes.
 */
#include "ui/island/ConfirmWindow.h"
#include "ui/common/UIShell.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

QF_REGISTER_COMPONENT(ConfirmWindow);

void ConfirmWindow::Awake() {
    UIBase::Awake();
    AddClickListener("btn_ConfirmYes", [this] { Answer(true); });
    AddClickListener("btn_ConfirmNo", [this] { Answer(false); });
}

void ConfirmWindow::Init(int64_t diamondCost, const std::string& what, engine::Action onConfirm) {
    SetText("txt_ConfirmWhat", what);
    SetText("txt_ConfirmCost", std::to_string(diamondCost));
    onConfirm_ = std::move(onConfirm);
}

void ConfirmWindow::Answer(bool yes) {
    if (answered_) return;
    // Set before closing, because the buttons can still be tapped during the fade and a second yes
    // would buy twice.
    answered_ = true;
    engine::Action cb = std::move(onConfirm_);
    onConfirm_ = {};
    UIShell::Close(gameObject(), true);  // fades out, then goes
    if (yes) cb();
}

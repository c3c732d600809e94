/*
 * Asks the player to confirm or cancel, then runs the matching callback at most once, after the
 * window has been told to close.
 */
#include "ui/puzzle/VorlakPhoneWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "player/PlayerDataCtl.h"
#include "ui/common/UIShell.h"

QF_REGISTER_COMPONENT(VorlakPhoneWindow);

void VorlakPhoneWindow::Awake() {
    UIBase::Awake();
    AddClickListener("btn_StartFight", [this] { Close(true); });
    AddClickListener("btn_Cancel", [this] { Close(false); });
}

void VorlakPhoneWindow::Close(bool ok) {
    if (closed_) return;
    closed_ = true;
    if (ok && GetToggleValue("tog_HideInToday")) PlayerDataCtl::Instance().SetShowPhoneData(false);
    // The callback is moved into a local first, because the window is on its way out by the time
    // it runs.
    auto cb = ok ? std::move(clickOK) : std::move(clickCancel);
    UIShell::Close(gameObject(), true);
    if (cb) cb();
}

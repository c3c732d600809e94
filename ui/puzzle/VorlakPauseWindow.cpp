/*
 * Holds the stage while its window is open and passes the player's choice to the stage controller.
 * Show pauses before opening; the three buttons close the window and then resume, restart or leave
 * the stage.
 */
#include "ui/puzzle/VorlakPauseWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "puzzle/VorlakStageView.h"
#include "ui/common/UIShell.h"

QF_REGISTER_COMPONENT(VorlakPauseWindow);

engine::Ref<VorlakPauseWindow> VorlakPauseWindow::Instance;

void VorlakPauseWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakPauseWindow>(this);
    AddClickListener("btn_ContinueStage", [this] { Continue(); });
    AddClickListener("btn_RestartStage", [this] { Restart(); });
    AddClickListener("btn_QuitStage", [this] { Quit(); });
    // Hidden until Show is called.
    gameObject().SetActive(false);
}

void VorlakPauseWindow::OnDestroy() {
    // Clears Instance unless another window has replaced this one.
    if (Instance.get() == this) Instance = {};
}

void VorlakPauseWindow::Show() {
    VorlakStageView::Current().Pause();
    UIShell::Open(gameObject());
}

void VorlakPauseWindow::Continue() {
    UIShell::Close(gameObject());
    // Undoes the Pause made in Show.
    VorlakStageView::Current().Resume();
}

void VorlakPauseWindow::Restart() {
    UIShell::Close(gameObject());
    VorlakStageView::Current().Restart();
}

void VorlakPauseWindow::Quit() {
    UIShell::Close(gameObject());
    VorlakStageView::Current().Exit();
}

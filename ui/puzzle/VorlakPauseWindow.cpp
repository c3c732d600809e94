#include "ui/puzzle/VorlakPauseWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "puzzle/VorlakStageView.h"

QF_REGISTER_COMPONENT(VorlakPauseWindow);

engine::Ref<VorlakPauseWindow> VorlakPauseWindow::Instance;

void VorlakPauseWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakPauseWindow>(this);
    AddClickListener("btn_ContinueStage", [this] { Continue(); });
    AddClickListener("btn_RestartStage", [this] { Restart(); });
    AddClickListener("btn_QuitStage", [this] { Quit(); });
    gameObject().SetActive(false);
}

void VorlakPauseWindow::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void VorlakPauseWindow::Show() {
    VorlakStageView::Current().Pause();
    gameObject().SetActive(true);
}

void VorlakPauseWindow::Continue() {
    gameObject().SetActive(false);
    VorlakStageView::Current().Resume();
}

void VorlakPauseWindow::Restart() {
    gameObject().SetActive(false);
    VorlakStageView::Current().Restart();
}

void VorlakPauseWindow::Quit() {
    gameObject().SetActive(false);
    VorlakStageView::Current().Exit();
}

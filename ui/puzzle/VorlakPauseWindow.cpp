#include "ui/puzzle/VorlakPauseWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "puzzle/VorlakGameCtl.h"
#include "ui/common/UIShell.h"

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
    if (auto* game = VorlakGameCtl::Instance.get()) game->PauseGame();
    UIShell::Open(gameObject());
}

void VorlakPauseWindow::Continue() {
    UIShell::Close(gameObject());
    if (auto* game = VorlakGameCtl::Instance.get()) game->ResumeGame();
}

void VorlakPauseWindow::Restart() {
    UIShell::Close(gameObject());
    if (auto* game = VorlakGameCtl::Instance.get()) game->RestartStage();
}

void VorlakPauseWindow::Quit() {
    UIShell::Close(gameObject());
    if (auto* game = VorlakGameCtl::Instance.get()) game->ExitStage();
}

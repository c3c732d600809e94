/*
 * Wires the three buttons of the pause window to the running stage, reached through
 * IslandStageView::Current(). Restart and quit both switch the music, call Continue and then
 * announce ReturnToMap; restart goes on to start the same stage again, while quit puts the main UI
 * back in place of the stage UI. Awake fills Instance, through which the stage HUD shows and hides
 * the window.
 */
#include "ui/island/PauseWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/IslandStageView.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(PauseWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<PauseWindow> PauseWindow::Instance;

void PauseWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<PauseWindow>(this);
    AddClickListener("btn_ContinueStage", [] {
        IslandStageView::Current().Continue();
    });
    AddClickListener("btn_RestartStage", [] {
        const IslandStageView g = IslandStageView::Current();
        if (!g) return;
        AudioMgr::Instance().PlayBGM(BGM::BGM_main);
        g.Continue();
        // The id is taken before ReturnToMap goes out, so StartStage gets the stage that was being
        // played whatever the listeners do.
        const int stage = g.stageID();
        EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
        g.StartStage(stage);
    });
    AddClickListener("btn_QuitStage", [] {
        const IslandStageView g = IslandStageView::Current();
        if (!g) return;
        AudioMgr::Instance().PlayBGM(BGM::BGM_main);
        g.Continue();
        if (WindowBase* w = WindowBase::Instance.get()) {
            w->HideStageMainUI();
            w->ShowMainUI();
        }
        EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
    });
    gameObject().SetActive(false);
}

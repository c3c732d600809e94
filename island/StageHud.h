#pragma once
// What the stage controller asks of the stage HUD. The HUD component implements it and registers
// itself at creation; the stage runs without one (tests, a missing HUD) and then only logs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StageHud {
public:
    virtual ~StageHud() = default;

    // Prepares the HUD for a stage; the HUD publishes "StageUILoaded" once its parts are in.
    virtual void InitUI(int stageID) = 0;
    virtual void CleatUI() = 0;
    virtual void ShowLoadingPanel() = 0;
    virtual void HideLoadingPanel() = 0;
    virtual void ShowBlockUI() = 0;
    virtual void SetBossTime(const std::string& text) = 0;
    // Window root: the stage HUD comes up, the main menu goes.
    virtual void ShowStageMainUI() = 0;
    virtual void ShowPauseWindow(bool shown) = 0;
    // A short line that fades by itself (why a drop was refused).
    virtual void ShowTip(const std::string& text) { (void)text; }

    // `hud` must implement StageHud; the latest registration wins while it lives.
    static void Register(engine::Component& hud);
    static void Unregister(engine::Component& hud);
    static StageHud* Current();

private:
    static engine::Ref<engine::Component>& Slot();
};

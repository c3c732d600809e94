#pragma once
// A stand-in for the stage HUD until the real one is in the scene: it announces the HUD as loaded,
// plays the balance game and the boss warning at once, and after a stage's result passes it (on
// a win) and goes on to the profile's next stage. It draws nothing.
#include <string>

#include "engine/core/Component.h"
#include "framework/events/ReportType.h"
#include "island/StageHud.h"

class StageHudStandIn : public engine::Component, public StageHud {
public:
    float balanceValue = 5;     // where the balance pointer stops (the red zone)
    float balanceDelay = 0.6f;  // seconds from the helicopter's arrival to the balance stop
    float warningTime = 1.5f;   // seconds the boss warning plays
    float reportDelay = 2.0f;   // seconds from the result to the next stage
    bool goOn = true;           // after a result, start the next stage

    int stageID = 0;
    std::string bossTime;
    bool loadingShown = false, paused = false;
    int results = 0;
    ReportType lastResult = ReportType::GetBlock;

    void InitUI(int id) override;
    void CleatUI() override;
    void ShowLoadingPanel() override { loadingShown = true; }
    void HideLoadingPanel() override { loadingShown = false; }
    void ShowBlockUI() override {}
    void SetBossTime(const std::string& text) override { bossTime = text; }
    void ShowStageMainUI() override {}
    void ShowPauseWindow(bool shown) override { paused = shown; }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHelicopterShowFinish();
    void OnStartChallangeBoss();
    void OnStageOver(ReportType result);
};

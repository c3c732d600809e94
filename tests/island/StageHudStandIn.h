#pragma once
// A stand-in for the stage HUD in tests of the stage flow: it announces the HUD as loaded,
// plays the balance game and the boss warning at once, and after a stage's result passes it (on
// a win) and goes on to the profile's next stage. It draws nothing. Header-only, so that every
// test that plays the stage flow (island, editor) has it without a library of its own.
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "island/GameCtl.h"
#include "player/PlayerDataCtl.h"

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
    std::vector<std::string> tips;
    void ShowTip(const std::string& text) override { tips.push_back(text); }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnHelicopterShowFinish();
    void OnStartChallangeBoss();
    void OnStageOver(ReportType result);
};

namespace standin_detail {
// Bound to the stage session, so a cleared stage takes its pending steps with it.
template <class F>
inline void InStage(float seconds, const char* key, F&& fn) {
    GameCtl* game = GameCtl::Instance.get();
    if (!game || !game->session()) return;
    net::quillfen::TimerTools::Instance().AddTimeTask(engine::Action::Bind(game->session(), key, std::forward<F>(fn)), seconds, net::quillfen::TimeUnit::Second);
}
}  // namespace standin_detail

inline void StageHudStandIn::Deserialize(engine::FieldReader& r) {
    r("balanceValue", balanceValue);
    r("balanceDelay", balanceDelay);
    r("warningTime", warningTime);
    r("reportDelay", reportDelay);
    r("goOn", goOn);
}

inline void StageHudStandIn::Awake() { StageHud::Register(*this); }
inline void StageHudStandIn::OnDestroy() { StageHud::Unregister(*this); }

inline void StageHudStandIn::OnEnable() {
    auto& bus = net::quillfen::EventCenter::Instance();
    bus.AddListener(net::quillfen::EventKey::HelicopterShowFinish, this, &StageHudStandIn::OnHelicopterShowFinish);
    bus.AddListener(net::quillfen::EventKey::StartChallangeBoss, this, &StageHudStandIn::OnStartChallangeBoss);
    bus.AddListener(net::quillfen::EventKey::StageOver, this, &StageHudStandIn::OnStageOver);
}

inline void StageHudStandIn::InitUI(int id) {
    stageID = id;
    net::quillfen::TimerTools::Instance().AddFrameTask(engine::Action::Bind(this, "uiLoaded", [] { net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::StageUILoaded); }), 1);
}

inline void StageHudStandIn::CleatUI() { bossTime.clear(); }

inline void StageHudStandIn::OnHelicopterShowFinish() {
    const float value = balanceValue;
    standin_detail::InStage(balanceDelay, "balance", [value] { net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::BalanceStop, value); });
}

inline void StageHudStandIn::OnStartChallangeBoss() {
    standin_detail::InStage(warningTime, "warning", [] { net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::PlayWarningFinished); });
}

inline void StageHudStandIn::OnStageOver(ReportType result) {
    ++results;
    lastResult = result;
    engine::Log::Info(result == ReportType::Win ? "关卡胜利" : "关卡失败");
    if (!goOn) return;
    const int id = stageID;
    standin_detail::InStage(reportDelay, "report", [id, result] {
        if (result == ReportType::Win) PlayerDataCtl::Instance().PassStage(id);
        net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::ReturnToMap);
        if (GameCtl* game = GameCtl::Instance.get()) game->StartStage();
    });
}

/*
 * Answers the stage's events with timed replies in place of a player and a drawn HUD. It registers
 * itself as the stage HUD in Awake and listens only while enabled. Each reply goes through
 * InStage, which ties the timer to the stage session: the helicopter's arrival leads to
 * BalanceStop, the boss challenge to PlayWarningFinished, and the stage's result to the next
 * stage.
 */
#include "island/StageHudStandIn.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "island/GameCtl.h"
#include "player/PlayerDataCtl.h"

QF_REGISTER_COMPONENT(StageHudStandIn);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;
using net::quillfen::TimeUnit;

namespace {
// Bound to the stage session, so a cleared stage takes its pending steps with it.
template <class F>
void InStage(float seconds, const char* key, F&& fn) {
    GameCtl* game = GameCtl::Instance.get();
    // Without a running session there is nothing to bind to, so the step is dropped.
    if (!game || !game->session()) return;
    TimerTools::Instance().AddTimeTask(engine::Action::Bind(game->session(), key, std::forward<F>(fn)), seconds, TimeUnit::Second);
}
}  // namespace

void StageHudStandIn::Deserialize(engine::FieldReader& r) {
    r("balanceValue", balanceValue);
    r("balanceDelay", balanceDelay);
    r("warningTime", warningTime);
    r("reportDelay", reportDelay);
    r("goOn", goOn);
}

void StageHudStandIn::Awake() { StageHud::Register(*this); }
void StageHudStandIn::OnDestroy() { StageHud::Unregister(*this); }

void StageHudStandIn::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::HelicopterShowFinish, this, &StageHudStandIn::OnHelicopterShowFinish);
    bus.AddListener(EventKey::StartChallangeBoss, this, &StageHudStandIn::OnStartChallangeBoss);
    bus.AddListener(EventKey::StageOver, this, &StageHudStandIn::OnStageOver);
}

void StageHudStandIn::OnDisable() {
    auto& bus = EventCenter::Instance();
    bus.RemoveListener(EventKey::HelicopterShowFinish, this, &StageHudStandIn::OnHelicopterShowFinish);
    bus.RemoveListener(EventKey::StartChallangeBoss, this, &StageHudStandIn::OnStartChallangeBoss);
    bus.RemoveListener(EventKey::StageOver, this, &StageHudStandIn::OnStageOver);
}

void StageHudStandIn::InitUI(int id) {
    stageID = id;
    // Raised from a frame task, not inside this call, so the caller finishes its own set-up before
    // the listeners run.
    TimerTools::Instance().AddFrameTask(engine::Action::Bind(this, "uiLoaded", [] { EventCenter::Instance().EventTrigger(EventKey::StageUILoaded); }), 1);
}

void StageHudStandIn::CleatUI() { bossTime.clear(); }

void StageHudStandIn::OnHelicopterShowFinish() {
    // Copied because the timer is bound to the session, not to this component; the lambda must not
    // rely on `this`.
    const float value = balanceValue;
    InStage(balanceDelay, "balance", [value] { EventCenter::Instance().EventTrigger(EventKey::BalanceStop, value); });
}

void StageHudStandIn::OnStartChallangeBoss() {
    InStage(warningTime, "warning", [] { EventCenter::Instance().EventTrigger(EventKey::PlayWarningFinished); });
}

void StageHudStandIn::OnStageOver(ReportType result) {
    ++results;
    lastResult = result;
    engine::Log::Info(result == ReportType::Win ? "关卡胜利" : "关卡失败");
    // The result is counted and stored above even when the stage is not to go on.
    if (!goOn) return;
    // The id is fixed now, so a later InitUI cannot change which stage is passed.
    const int id = stageID;
    InStage(reportDelay, "report", [id, result] {
        // The win is entered before StartStage, so the profile is up to date when the next stage
        // starts; a loss leaves it as it was.
        if (result == ReportType::Win) PlayerDataCtl::Instance().PassStage(id);
        EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
        // Looked up afresh, since the controller may have gone during the delay or the event
        // above.
        if (GameCtl* game = GameCtl::Instance.get()) game->StartStage();
    });
}

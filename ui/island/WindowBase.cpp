/*
 * Switches between the menu and the stage HUD, schedules the result window and loads pop-ups.
 * Start picks the first screen. A StageOver event saves a win at once and sets a timer; when it
 * fires, OpenReport shows the result. reportTask_ marks a report that is waiting and reportDone_
 * one that has opened, and either blocks another result until OnNewStage clears both. Tips,
 * chests, rewards and confirmations are loaded under Tips(), which falls back to this object's own
 * transform.
 */
#include "ui/island/WindowBase.h"

#include <algorithm>

#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "island/GameCtl.h"
#include "island/IslandStageView.h"
#include "player/KnapsackCtl.h"
#include "ui/common/UIShell.h"
#include "ui/island/BoxWindow.h"
#include "ui/island/ConfirmWindow.h"
#include "ui/common/UITools.h"
#include "ui/island/RewardsWindow.h"
#include "ui/island/SettingsWindow.h"
#include "ui/common/SpriteTools.h"
#include "ui/island/StageUIReporter.h"
#include "ui/island/TipsWindow.h"

QF_REGISTER_COMPONENT(WindowBase);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;
using net::quillfen::TimeUnit;

engine::Ref<WindowBase> WindowBase::Instance;

void WindowBase::Deserialize(engine::FieldReader& r) {
    r("stageMainUI", stageMainUI);
    r("stageUIReporter", stageUIReporter);
    r("GuideContainer", GuideContainer);
    r("FlyContainer", FlyContainer);
    r("TipsContainer", TipsContainer);
    r("reportDelay", reportDelayOverride_);
}

namespace {
void SetActive(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void WindowBase::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<WindowBase>(this);
    // Windows opened from here stack in the shell; the island guides point into them from above.
    if (UIShell* shell = UIShell::Get(); shell && GuideContainer) shell->AdoptGuideContainer(*GuideContainer);
    // When no transform is found Tran_MainUI stays empty, and ShowMainUI and HideMainUI do
    // nothing.
    if (engine::Transform* t = GetSavedComponent<engine::Transform>(con_MainUI)) Tran_MainUI = engine::Ref<engine::GameObject>(&t->gameObject());
    SettingsWindow::ApplySavedSwitches();
}

void WindowBase::Start() {
    SetActive(stageUIReporter, false);  // hidden from the start, not faded out
    // A stage asked for on the command line is up or about to come up (the stage controller may
    // start before or after the windows): then the stage screen shows and the menu waits for the
    // stage's end.
    if (GameCtl::StageRequestedAtStart() > 0 || IslandStageView::Current().stageID() > 0) {
        ShowStageMainUI();
        return;
    }
    // The menu music starts only on this path; a start straight into a stage returns before it.
    HideStageMainUI();
    ShowMainUI();
    AudioMgr::Instance().PlayBGM(BGM::BGM_main);
}

void WindowBase::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::StageOver, this, &WindowBase::OnStageOver);
    // Both ways out of a stage share one handler, which drops a report still waiting for its
    // delay.
    bus.AddListener(EventKey::ReturnToMap, this, &WindowBase::OnLeaveStage);
    bus.AddListener(EventKey::ClearStage, this, &WindowBase::OnLeaveStage);
}

void WindowBase::OnDisable() {
    // A cancelled report never set reportDone_, so after the window is enabled again a new
    // StageOver can still schedule one.
    CancelPendingReport();
}

void WindowBase::OnDestroy() { CancelPendingReport(); }

// ---------------------------------------------------------------- screens

void WindowBase::ShowMainUI() { SetActive(Tran_MainUI, true); }
void WindowBase::HideMainUI() { SetActive(Tran_MainUI, false); }

// The two screens are not symmetrical: this hides the menu, but HideStageMainUI does not bring it
// back. A caller returning to the menu also needs ShowMainUI, as in Start.
void WindowBase::ShowStageMainUI() {
    HideMainUI();
    SetActive(stageMainUI, true);
}
void WindowBase::HideStageMainUI() { SetActive(stageMainUI, false); }
// The report opens and closes through UIShell, while the menu and the HUD are switched directly
// with SetActive.
void WindowBase::ShowReportUI() { UIShell::Open(stageUIReporter.get()); }
void WindowBase::HideReportUI() { UIShell::Close(stageUIReporter.get()); }

void WindowBase::ShowMask() {
    // One mask at a time: further calls change nothing until HideMask has cleared maskObj. If the
    // load fails maskObj stays empty, so a later call tries again.
    if (maskObj || !GuideContainer) return;
    if (engine::GameObject* m = UITools::LoadInto(kGuideMask, &GuideContainer->transform()))
        maskObj = engine::Ref<engine::GameObject>(m);
}

void WindowBase::HideMask() {
    if (maskObj) engine::Object::Destroy(*maskObj);
    maskObj = nullptr;
}

// ---------------------------------------------------------------- the report, once per stage

float WindowBase::reportDelay() const {
    // Zero is a valid override and opens the report without a wait; only a negative value falls
    // through to the game setting, which is itself held at 0 or more.
    if (reportDelayOverride_ >= 0) return reportDelayOverride_;
    return std::max(0.0f, GameSettingTools::Instance().ShowReportWindowDelay());
}

// Must run for each new stage. Without it reportDone_ stays true after the first report and the
// next StageOver is ignored.
void WindowBase::OnNewStage() {
    CancelPendingReport();
    reportDone_ = false;
}

void WindowBase::OnStageOver(ReportType type) {
    // A second result of the same stage (a loss by time after a loss by defeat, say) is ignored.
    if (reportDone_ || reportTask_ != 0) return;
    // The stage ID is read now and captured by value, so the delayed report names the stage that
    // ended even if the current stage changes during the wait.
    const IslandStageView game = IslandStageView::Current();
    const int stageID = game.stageID();
    // The win is kept now, not when the report is closed: nothing is lost if the game ends here.
    if (type == ReportType::Win && game)
        if (StageUIReporter* r = StageUIReporter::Instance.get()) r->KeepWin(stageID);
    reportTask_ = TimerTools::Instance().AddTimeTask(engine::Action::Bind(this, "report", [this, type, stageID] {
        // The task has fired, so its ID is dropped before the report opens; isReportPending is
        // then false and a later cancel does not remove a finished task.
        reportTask_ = 0;
        OpenReport(type, stageID);
    }), reportDelay(), TimeUnit::Second);
}

// reportDone_ is left as it is: leaving a stage whose report has opened does not allow a second
// one.
void WindowBase::OnLeaveStage() { CancelPendingReport(); }

void WindowBase::CancelPendingReport() {
    if (reportTask_ != 0) TimerTools::Instance().RemoveTimeTask(reportTask_);
    reportTask_ = 0;
}

void WindowBase::OpenReport(ReportType type, int stageID) {
    // Set on opening and not on scheduling, so a report cancelled during its delay does not count
    // as shown.
    reportDone_ = true;
    engine::Log::Info("Game Over");
    ShowReportUI();
    if (StageUIReporter* r = StageUIReporter::Instance.get()) r->ShowReportWindow(type, stageID);
}

// ---------------------------------------------------------------- pop-ups

engine::Transform* WindowBase::Tips() { return TipsContainer ? &TipsContainer->transform() : &transform(); }

void WindowBase::ShowTips(IconTipsType type) {
    engine::GameObject* go = UITools::LoadInto(kTipsWindow, Tips());
    if (!go) return;
    if (auto* t = go->GetComponent<TipsWindow>()) {
        // Any type other than NoGold is shown as missing diamonds, in both the icon and the text.
        const bool gold = type == IconTipsType::NoGold;
        t->ShowIcon(SpriteTools::Instance().GetSpriteByGameItemID(gold ? KnapsackCtl::GoldID : KnapsackCtl::DiamondID),
                    gold ? "金币不足" : "钻石不足");
    }
}

void WindowBase::ShowTips(const std::string& mgs) {
    engine::GameObject* go = UITools::LoadInto(kTipsWindow, Tips());
    if (!go) return;
    if (auto* t = go->GetComponent<TipsWindow>()) t->ShowText(mgs);
}

BoxWindow* WindowBase::OpenTreasureBox(int treasureID, engine::Action getCallBack) {
    engine::GameObject* go = UITools::LoadInto(BoxWindow::kTemplate, Tips());
    BoxWindow* box = go ? go->GetComponent<BoxWindow>() : nullptr;
    // The window must be loaded before InitBox can judge the chest ID, so a refusal leaves an
    // instance behind that is destroyed here. The callback has been moved from by then and cannot
    // be used again.
    if (!box || !box->InitBox(treasureID, std::move(getCallBack))) {
        if (go) engine::Object::Destroy(*go);
        return nullptr;
    }
    return box;
}

RewardsWindow* WindowBase::ShowGetRewardsWindow(int gameItemID, int64_t num, engine::Action getCallBack) {
    AudioMgr::Instance().PlaySE(SE::Herolevelup);
    engine::GameObject* go = UITools::LoadInto(kRewardsWindow, Tips());
    RewardsWindow* w = go ? go->GetComponent<RewardsWindow>() : nullptr;
    // If the window did not load, the caller gets nullptr and getCallBack is not run from here.
    if (w) w->Init(gameItemID, num, std::move(getCallBack));
    return w;
}

ConfirmWindow* WindowBase::AskDiamondSpend(int64_t cost, const std::string& what, engine::Action onConfirm) {
    // Holding exactly the cost is enough: 50 diamonds pass for a cost of 50, while 49 bring the
    // tip. This only checks the balance and takes nothing; onConfirm is handed to the window.
    if (KnapsackCtl::Instance().GetDiamond() < cost) {
        engine::Log::Info("钻石数量不足");
        ShowTips(IconTipsType::NoDiamond);
        return nullptr;
    }
    engine::GameObject* go = UITools::LoadInto(kConfirmWindow, Tips());
    ConfirmWindow* w = go ? go->GetComponent<ConfirmWindow>() : nullptr;
    if (w) w->Init(cost, what, std::move(onConfirm));
    return w;
}

void WindowBase::OpenSettings() { UITools::LoadInto(kSettingsWindow, Tips()); }

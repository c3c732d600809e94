// The stage HUD around the play: the boss clock from the fight's first frame, a loss report whose
// advice fits the player, the loading screen's bar and tip.
#include "ScreensFixture.h"

#include "engine/ui/Slider.h"
#include "framework/ui/LoadingView.h"
#include "ui/island/StageMainUI.h"
#include "ui/island/WindowBase.h"

using namespace screenstest;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

TEST_F(ScreensFixture, TheBossClockReadsTheWholeFightWhenItsPanelComesUp) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->ShowStageMainUI();
    hud->SetBossTime("02:45");  // what the last stage's fight left on it
    EventCenter::Instance().EventTrigger(EventKey::PlayWarningFinished);
    tw.Step();
    EXPECT_EQ(Run("expect-active con_BossTitle\nexpect-text txt_BossTime 03:00\n"), 0) << error;
}

TEST_F(ScreensFixture, ALossWithoutHeroesAdvisesTheArmyAndListsNoHeroButtons) {
    WindowBase* w = WindowBase::Instance.get();
    ASSERT_NE(w, nullptr);
    w->OnNewStage();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);
    tw.StepSeconds(w->reportDelay() + 0.2);
    EXPECT_EQ(Run("expect-active con_Lose\nexpect-inactive con_ReportLoseContainer\n"
                  "expect-text txt_LoseHint 别灰心！把岛块都拼上，带更多士兵打Boss\n"),
              0)
        << error;
}

TEST_F(ScreensFixture, TheLoadingScreenFillsItsBarAndGivesATip) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->ShowStageMainUI();
    hud->ShowLoadingPanel();
    tw.StepSeconds(1.0);
    LoadingView* view = hud->gameObject().GetComponentInChildren<LoadingView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->shown(), 0.3f);
    EXPECT_LT(view->shown(), 1.0f);  // nothing loaded yet: it never claims done
    engine::GameObject* tip = engine::GameObject::Find("txt_LoadingTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Run("expect-active img_LoadingArt\n"), 0) << error;
    hud->HideLoadingPanel();
}

// The result window and the hero screens: one report per stage, each result collected once,
// heroes recruited with their fragments.
#include "ScreensFixture.h"

#include "framework/timer/TimerTools.h"
#include "ui/common/UIShell.h"
#include "ui/island/BoxWindow.h"
#include "ui/island/MainUI.h"
#include "ui/island/StageUIReporter.h"
#include "ui/island/WindowBase.h"

using namespace screenstest;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
// Shown for the player: open and not fading out.
bool ReportShown() {
    WindowBase* w = WindowBase::Instance.get();
    return w && w->stageUIReporter && UIShell::IsShown(*w->stageUIReporter);
}
}  // namespace

TEST_F(ScreensFixture, OneReportPerStageAndNoneOnceTheStageWasLeft) {
    WindowBase* w = WindowBase::Instance.get();
    ASSERT_NE(w, nullptr);
    // Starts a stage that still has its one report to give. The two StageOver events that follow
    // arrive inside the delay, before anything has opened.
    w->OnNewStage();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);  // a second result
    // The report opens only after reportDelay, so the world is stepped 0.2 s past it.
    tw.StepSeconds(w->reportDelay() + 0.2);
    EXPECT_TRUE(ReportShown());
    ASSERT_EQ(Run("click btn_Lose\nwait 0.1\n"), 0) << error;
    EXPECT_FALSE(ReportShown());
    // A Win this time, after a Lose was closed: the limit holds for the stage, whatever the kind
    // of result.
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Win);  // same stage again
    tw.StepSeconds(w->reportDelay() + 0.2);
    EXPECT_FALSE(ReportShown());

    // Left during the delay: the old report never opens over the map.
    w->OnNewStage();
    // The new stage has its own report again. Without that OnNewStage the last check would pass
    // merely because the first stage's report was used up, and would say nothing about
    // ReturnToMap.
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Win);
    EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
    tw.StepSeconds(w->reportDelay() + 0.5);
    EXPECT_FALSE(ReportShown());
}

TEST_F(ScreensFixture, AWinIsCollectedOnceWithItsRewardsPassAndExperience) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    // Opened directly, with no StageOver event and so no delay to wait for.
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(ReportType::Win, 1);  // stage 1: 100 gold, 10 fragments, 50 xp
    tw.Step();
    EXPECT_FALSE(Active("btn_ReporterWinSpecialReword"));  // no bonus before stage 4
    EXPECT_EQ(TextOf("txt_addEXP"), "+50 EXP");
    // The 50 XP is credited before the collect button is pressed. The total is read again after
    // both clicks and the extra GetXP, and must still be 50.
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 50);
    int newBlocks = 0;
    EventCenter::Instance().AddListener(EventKey::GetNewBlock, engine::Action::Anonymous([&] { ++newBlocks; }));
    engine::GameObject* collect = engine::GameObject::Find("btn_winReturn");
    ASSERT_NE(collect, nullptr);
    // Both clicks land in one frame. A reward paid per click would show below as 200 gold, 20
    // fragments and two GetNewBlock events.
    collect->GetComponent<engine::Button>()->Click();
    collect->GetComponent<engine::Button>()->Click();
    r->GetXP();  // a late animation event adds nothing more
    tw.Step(2);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassStage(1));
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 100);
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(60001), 10);
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 50);
    EXPECT_EQ(newBlocks, 1);
    EXPECT_FALSE(ReportShown());
}

TEST_F(ScreensFixture, ExperienceOverSeveralLevelsIsAddedPieceByPiece) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    r->reportType = ReportType::Win;
    // The reward is set by hand, so GetXP runs without a window or a stage. 100000 is enough to
    // cross at least two levels; the total must match it exactly and the reward must end at 0, so
    // no piece is lost or counted twice at a level boundary.
    r->reportReward.xp = 100000;
    r->GetXP();
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 100000);
    EXPECT_GE(r->levelUps(), 2);
    EXPECT_EQ(r->reportReward.xp, 0);
}

TEST_F(ScreensFixture, ARecruitTakesTheFragmentsOnceAndPutsTheFirstHeroOnTheLineUp) {
    PlayerDataCtl::Instance().PassStage(1);
    MainUI::Instance->InitChangePageUI();
    // 12 fragments against a cost of 10 leave 2, which shows that the price is taken once and that
    // passing stage 1 this way grants no fragments of its own.
    KnapsackCtl::Instance().ChangeItemNum(60001, 12);
    // 下阵 (take off the line-up) on the select button means the recruit is already on it, without a
    // press of that button.
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.5\nclick btn_img_OpenHeroDetail8010\n"
                  "expect-text txt_HeroInfoAcquireCostNum 10\nclick btn_img_HeroInfoAcquire\nwait 0.1\n"
                  "expect-inactive con_HeroInfoAcquire\nexpect-text txt_Select 下阵\n"), 0) << error;
    auto& roster = PlayerHeroDataCtl::Instance();
    EXPECT_TRUE(roster.IsHaveHero(8010));
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(60001), 2);
    ASSERT_EQ(roster.GetBattleHeroDataItems().size(), 1u);
    // The only hero on the line-up cannot be taken off.
    ASSERT_EQ(Run("click btn_img_HeroInfoSel\nwait 0.1\n"), 0) << error;
    EXPECT_EQ(roster.GetBattleHeroDataItems().size(), 1u);
    // Levelling takes gold once the player has it.
    KnapsackCtl::Instance().ChangeGold(100000);
    // Read after the grant, so the comparison below covers the upgrade alone. It asks only that
    // gold went down and fixes no price.
    const int64_t gold = KnapsackCtl::Instance().GetGold();
    ASSERT_EQ(Run("wait 0.1\nclick btn_img_HeroInfoUpgrade\nwait 0.1\nexpect-text txt_HeroInfoLevel Lv.2\n"), 0) << error;
    EXPECT_LT(KnapsackCtl::Instance().GetGold(), gold);
    EXPECT_EQ(roster.GetHeroLevel(8010), 2);
}

TEST_F(ScreensFixture, HeroSlotsStayNamedAndFilledWhenTheMenuComesBack) {
    // Leaving for the other mode and coming back fills the hero list while it is still hidden.
    PlayerDataCtl::Instance().PassStage(1);
    MainUI::Instance->InitChangePageUI();
    KnapsackCtl::Instance().ChangeItemNum(60001, 12);
    // Visits the hero page once, then goes back to the map page, so the hero list is hidden when
    // the whole menu is hidden and shown again.
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.2\nclick tog_ChangeToPage3\nwait 0.2\n"), 0) << error;
    WindowBase::Instance->HideMainUI();
    tw.Step(2);
    WindowBase::Instance->ShowMainUI();
    tw.Step(2);
    // The click finds the slot only if its name still carries the hero id 8010, and the cost of 10
    // shows that it opens that hero's details.
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.5\n"
                  "click btn_img_OpenHeroDetail8010\nexpect-text txt_HeroInfoAcquireCostNum 10\n"), 0) << error;
}

// Runs without the screens, so it builds its own environment and world and resets the player
// records before and after, as the fixture does elsewhere.
TEST(BoxDraws, ChestsGiveTheirNumberOfDifferentRewardsAndOpenOnce) {
    qftest::PlayerTestEnv env;
    qftest::TestWorld tw;
    ResetPlayer();
    // Repeated because the draw is random: a single pair could differ by luck.
    for (int i = 0; i < 20; ++i) {
        const auto r = BoxWindow::DrawRewards(302);  // two of three outcomes
        ASSERT_EQ(r.size(), 2u);
        // Two rewards are the same only when item and amount both match; one item in two different
        // amounts is allowed.
        EXPECT_FALSE(r[0].itemId == r[1].itemId && r[0].num == r[1].num);
    }
    EXPECT_EQ(BoxWindow::DrawRewards(410).size(), 1u);
    EXPECT_TRUE(BoxWindow::DrawRewards(999999).empty());  // no such chest: nothing, and it ends
    ResetPlayer();
}

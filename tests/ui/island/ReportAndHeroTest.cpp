// The result window and the hero screens: one report per stage, each result collected once,
// heroes recruited with their fragments.
#include "ScreensFixture.h"

#include "config/settings/GameSettingTools.h"
#include "config/stage/StageMgr.h"
#include "framework/timer/TimerTools.h"
#include "ui/common/UIShell.h"
#include "ui/island/BoxWindow.h"
#include "ui/island/MainUI.h"
#include "ui/island/StageUIReporter.h"
#include "ui/island/UI3DMesh.h"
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
    w->OnNewStage();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);  // a second result
    tw.StepSeconds(w->reportDelay() + 0.2);
    EXPECT_TRUE(ReportShown());
    ASSERT_EQ(Run("click btn_Lose\nwait 0.1\n"), 0) << error;
    EXPECT_FALSE(ReportShown());
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Win);  // same stage again
    tw.StepSeconds(w->reportDelay() + 0.2);
    EXPECT_FALSE(ReportShown());

    // Left during the delay: the old report never opens over the map.
    w->OnNewStage();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Win);
    EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
    tw.StepSeconds(w->reportDelay() + 0.5);
    EXPECT_FALSE(ReportShown());
}

TEST_F(ScreensFixture, AWinIsCollectedOnceWithItsRewardsPassAndExperience) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(ReportType::Win, 1);  // stage 1: 100 gold, 10 fragments, 50 xp
    tw.Step();
    EXPECT_FALSE(Active("btn_ReporterWinSpecialReword"));  // no bonus before stage 4
    EXPECT_EQ(TextOf("txt_addEXP"), "+50 EXP");
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 50);
    // The bus outlives the test: the listener owns its count.
    auto newBlocks = std::make_shared<int>(0);
    EventCenter::Instance().AddListener(EventKey::GetNewBlock, engine::Action::Anonymous([newBlocks] { ++*newBlocks; }));
    engine::GameObject* collect = engine::GameObject::Find("btn_winReturn");
    ASSERT_NE(collect, nullptr);
    collect->GetComponent<engine::Button>()->Click();
    collect->GetComponent<engine::Button>()->Click();
    r->GetXP();  // a late animation event adds nothing more
    tw.Step(2);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassStage(1));
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 100);
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(60001), 10);
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 50);
    EXPECT_EQ(*newBlocks, 1);
    EXPECT_FALSE(ReportShown());
}

TEST_F(ScreensFixture, ExperienceOverSeveralLevelsIsAddedPieceByPiece) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    r->reportType = ReportType::Win;
    r->reportReward.xp = 100000;
    r->GetXP();
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 100000);
    EXPECT_GE(r->levelUps(), 2);
    EXPECT_EQ(r->reportReward.xp, 0);
}

TEST_F(ScreensFixture, ARecruitTakesTheFragmentsOnceAndPutsTheFirstHeroOnTheLineUp) {
    PlayerDataCtl::Instance().PassStage(1);
    MainUI::Instance->InitChangePageUI();
    KnapsackCtl::Instance().ChangeItemNum(60001, 12);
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
    const int64_t gold = KnapsackCtl::Instance().GetGold();
    const std::string before = TextOf("txt_HeroInfoAtk");
    ASSERT_EQ(Run("wait 0.1\nclick btn_img_HeroInfoUpgrade\nwait 0.1\nexpect-text txt_HeroInfoLevel Lv.2\n"), 0) << error;
    EXPECT_LT(KnapsackCtl::Instance().GetGold(), gold);
    EXPECT_EQ(roster.GetHeroLevel(8010), 2);
    // The stats count up to their new values rather than jump.
    const std::string after = std::to_string(static_cast<int64_t>(roster.GetHeroDataItem(8010)->AttackValue));
    ASSERT_NE(before, after);
    EXPECT_NE(TextOf("txt_HeroInfoAtk"), after);
    ASSERT_EQ(Run("wait 0.6\n"), 0) << error;
    EXPECT_EQ(TextOf("txt_HeroInfoAtk"), after);
}

TEST_F(ScreensFixture, HeroSlotsStayNamedAndFilledWhenTheMenuComesBack) {
    // Leaving for the other mode and coming back fills the hero list while it is still hidden.
    PlayerDataCtl::Instance().PassStage(1);
    MainUI::Instance->InitChangePageUI();
    KnapsackCtl::Instance().ChangeItemNum(60001, 12);
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.2\nclick tog_ChangeToPage3\nwait 0.2\n"), 0) << error;
    WindowBase::Instance->HideMainUI();
    tw.Step(2);
    WindowBase::Instance->ShowMainUI();
    tw.Step(2);
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.5\n"
                  "click btn_img_OpenHeroDetail8010\nexpect-text txt_HeroInfoAcquireCostNum 10\n"), 0) << error;
}

TEST(BoxDraws, ChestsGiveTheirNumberOfDifferentRewardsAndOpenOnce) {
    qftest::PlayerTestEnv env;
    qftest::TestWorld tw;
    ResetPlayer();
    for (int i = 0; i < 20; ++i) {
        const auto r = BoxWindow::DrawRewards(302);  // two of three outcomes
        ASSERT_EQ(r.size(), 2u);
        EXPECT_FALSE(r[0].itemId == r[1].itemId && r[0].num == r[1].num);
    }
    EXPECT_EQ(BoxWindow::DrawRewards(410).size(), 1u);
    EXPECT_TRUE(BoxWindow::DrawRewards(999999).empty());  // no such chest: nothing, and it ends
    ResetPlayer();
}

namespace {
int FilledCells(const IntGrid& g) {
    int n = 0;
    for (const auto& row : g)
        for (int v : row) n += v == 1;
    return n;
}
int LiveChildren(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) return -1;
    int n = 0;
    for (const auto& c : go->transform().children()) n += !c->isDestroying();
    return n;
}
}  // namespace

TEST_F(ScreensFixture, AWinDrawsTheBuiltIslandAndTheBarBouncesOncePerLevel) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    PlayerDataCtl::Instance().ChangePlayerXP(95);  // 5 short of level 2
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(ReportType::Win, 109);  // +160: through level 2 and into level 3
    tw.Step();
    ASSERT_NE(UI3DMesh::Instance.get(), nullptr);
    EXPECT_EQ(UI3DMesh::Instance->cellCount(), FilledCells(StageMgr::Instance().GetReportIslandData(109)));
    EXPECT_GT(UI3DMesh::Instance->cellCount(), 0);
    EXPECT_EQ(TextOf("txt_levelNum"), "Lv.1");
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerLevel(), 3);  // kept at the win, not by the bar
    tw.StepSeconds(4 * (r->GetXpTime + 0.4f) + 1);
    EXPECT_EQ(r->bounces(), 2);
    EXPECT_EQ(TextOf("txt_levelNum"), "Lv.3");
    EXPECT_TRUE(Active("img_UnlockSoldier"));  // level 3 unlocks the machine gunner
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 255);
    // Collected: the island picture goes with the panel.
    ASSERT_EQ(Run("click btn_winReturn\nwait 0.2\n"), 0) << error;
    EXPECT_FALSE(UI3DMesh::Instance && UI3DMesh::Instance->gameObject().activeInHierarchy());
}

TEST_F(ScreensFixture, AGetBlockReportShowsTheShapeAndItsButtonLeadsToTheMenu) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(ReportType::GetBlock, 1);
    tw.Step();
    EXPECT_FALSE(Active("con_Win"));
    EXPECT_FALSE(Active("con_Lose"));
    EXPECT_EQ(LiveChildren("con_blocks"), FilledCells(StageMgr::Instance().GetReportIslandData(1)));
    EXPECT_FALSE(PlayerDataCtl::Instance().IsPassStage(1));  // showing a block grants nothing
    ASSERT_EQ(Run("click btn_GetBlock\nwait 0.2\n"), 0) << error;
    EXPECT_FALSE(ReportShown());
    EXPECT_TRUE(Active("con_MainUI"));
    // A type the window does not know opens no panel.
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(static_cast<ReportType>(7), 1);
    tw.Step();
    EXPECT_FALSE(Active("con_Win") || Active("con_Lose") || Active("con_GetBlock"));
}

TEST_F(ScreensFixture, OnlyTheThreeUnlockLevelsShowASoldierBadge) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(ReportType::Win, 1);
    const auto& s = GameSettingTools::Instance();
    for (int level : {s.UnlockSoldierLevel(), s.UnlockMachineLevel(), s.UnlockTankLevel()}) EXPECT_TRUE(r->UnlockSoldier(level)) << level;
    for (int level : {0, 2, 4, 99}) EXPECT_FALSE(r->UnlockSoldier(level)) << level;
}

TEST_F(ScreensFixture, ALossCanLeadToTheShop) {
    StageUIReporter* r = StageUIReporter::Instance.get();
    ASSERT_NE(r, nullptr);
    PlayerDataCtl::Instance().PassStage(1);  // the shop tab opens after the first win
    WindowBase::Instance->ShowReportUI();
    r->ShowReportWindow(ReportType::Lose, 2);
    tw.Step();
    r->ChangeToShop();
    tw.StepSeconds(1);
    EXPECT_FALSE(ReportShown());
    EXPECT_EQ(MainUI::Instance->CurrentSelIndex, 0);
}

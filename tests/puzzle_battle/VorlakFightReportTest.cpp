// The fight report after real battles: a win grants once however often it is asked to show,
// passes the stage it was opened for, offers the extra reward once per win, lists what every
// fighter dealt and took; a loss grants nothing; leaving clears the stage and normal time.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "puzzle/VorlakAutoCompose.h"
#include "puzzle_battle/VorlakFightReport.h"
#include "tests/puzzle_battle/BattleFixture.h"

namespace {

using qftest::BattleFixture;

class VorlakFightReportTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        report = VorlakFightReport::Instance.get();
        ASSERT_NE(report, nullptr);
        Own({8010, 8020});
    }
    void Battle(bool win) {
        wins = losses = 0;
        ASSERT_TRUE(Load(2));
        ctl->SetBattleSpeed(2);
        for (auto& h : ctl->heroControllers) Stats(*h, 1000, win ? 5000 : 1, 100);
        Stats(Enemy(), win ? 100 : 100000, win ? 1 : 100000, 0);
        RunToEnd();
    }
    bool Shown(const char* panel) {
        auto* t = report->GetSavedComponent<engine::Transform>(panel);
        return t && t->gameObject().activeInHierarchy();
    }
    int64_t Gold() { return KnapsackCtl::Instance().GetGold(); }

    VorlakFightReport* report = nullptr;
};

TEST_F(VorlakFightReportTest, AWinGrantsItsRewardsOnceAndPassesTheStage) {
    const int64_t xp0 = PlayerDataCtl::Instance().GetPlayerTotalXP();
    const int64_t gold0 = Gold();
    Battle(true);
    ASSERT_EQ(wins, 1);
    EXPECT_TRUE(Shown("con_Win"));
    EXPECT_FALSE(Shown("con_Lose"));
    EXPECT_EQ(report->reportedStage(), 2);
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), xp0 + 60);
    EXPECT_GE(Gold(), gold0 + 125);
    EXPECT_EQ(report->coinShown(), 125);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassStage(2));
    const int slots = report->slotCount();
    EXPECT_GE(slots, 3);  // experience, gold, the chest's draw
    const int64_t gold1 = Gold();
    // The stage controller opens the report too: nothing is granted twice.
    ctl->ShowReport(ReportType::Win);
    report->ShowReport(VorlakFightReportType::Win);
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), xp0 + 60);
    EXPECT_EQ(Gold(), gold1);
    EXPECT_EQ(report->slotCount(), slots);
}

TEST_F(VorlakFightReportTest, TheExtraRewardIsGrantedOncePerWinAndOfferedAgainAfterTheNext) {
    Battle(true);
    auto* button = report->GetSavedComponent<engine::Button>("btn_ReporterWinSpecialReword");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    const int before = report->slotCount();
    report->SpecialReword();
    const int after = report->slotCount();
    EXPECT_GT(after, before);
    EXPECT_FALSE(button->gameObject().activeInHierarchy());
    auto counts = [] {
        std::vector<std::pair<int, int64_t>> out;
        for (const auto& i : KnapsackCtl::Instance().items()) out.emplace_back(i.id, i.num);
        return out;
    };
    const auto items = counts();
    report->SpecialReword();
    EXPECT_EQ(report->slotCount(), after);
    EXPECT_EQ(counts(), items);
    report->NextStage();  // no stage controller here: the stage is cleared
    tw.Step();
    Battle(true);
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
}

TEST_F(VorlakFightReportTest, ALossGrantsNothingAndListsEveryFighter) {
    const int64_t xp0 = PlayerDataCtl::Instance().GetPlayerTotalXP();
    Battle(false);
    ASSERT_EQ(losses, 1);
    EXPECT_TRUE(Shown("con_Lose"));
    EXPECT_FALSE(Shown("con_Win"));
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), xp0);
    EXPECT_FALSE(PlayerDataCtl::Instance().IsPassStage(2));
    ASSERT_TRUE(report->loseStatsContent);
    std::vector<std::string> rows;
    for (const auto& c : report->loseStatsContent->transform().children())
        if (auto* t = c->GetComponentInChildren<engine::Text>()) rows.push_back(t->text());
    ASSERT_EQ(rows.size(), 3u);  // two cats and the enemy
    EXPECT_NE(rows[2].find("坏脾气狗"), std::string::npos);
    for (const auto& r : rows) EXPECT_NE(r.find("造成"), std::string::npos) << r;
}

TEST_F(VorlakFightReportTest, LeavingClearsTheStageAndRestoresNormalTime) {
    Battle(true);
    engine::World::Current().time().timeScale = 0.1f;  // the enemy's slow fall still playing
    report->ReturnMainPanel();
    tw.Step();
    EXPECT_EQ(engine::World::Current().time().timeScale, 1);
    EXPECT_FALSE(Shown("con_Win"));
    EXPECT_FALSE(VorlakFightScene::Instance->sceneObj);
    EXPECT_EQ(report->slotCount(), 0);
    // The stage stays passed by the report that was opened for it, and only that one.
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassStage(2));
    EXPECT_FALSE(PlayerDataCtl::Instance().IsPassStage(-1));
}

TEST_F(VorlakFightReportTest, PartsWonComposeOnceWhenThePlayerLeavesAWin) {
    engine::GameObject::Create("Compose").AddComponent<VorlakAutoCompose>();
    tw.Step();
    Battle(true);
    EXPECT_FALSE(PlayerHeroDataCtl::Instance().IsHaveHero(8030));
    KnapsackCtl::Instance().ChangeItemNum(60003, 10);  // as if the win had brought them
    report->ReturnMainPanel();
    EXPECT_TRUE(PlayerHeroDataCtl::Instance().IsHaveHero(8030));
    // Nothing composes on leaving a loss.
    Battle(false);
    KnapsackCtl::Instance().ChangeItemNum(60004, 10);
    report->ReturnMainPanel();
    EXPECT_FALSE(PlayerHeroDataCtl::Instance().IsHaveHero(8040));
}

}  // namespace

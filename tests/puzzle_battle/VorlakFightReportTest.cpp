// The fight report after real battles: a win grants once however often it is asked to show,
// passes the stage it was opened for, offers the extra reward once per win, lists what every
// fighter dealt and took; a loss grants nothing; leaving clears the stage and normal time.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "puzzle/AutoComposeWindow.h"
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

// Leaving a win composes what it brought and presents it one window at a time: the next window
// opens only when the player confirms the last, and "AutoCompose" comes once, after the last.
TEST_F(VorlakFightReportTest, PartsWonComposeOnceAndShowOneWindowAtATimeWhenThePlayerLeavesAWin) {
    struct Case {
        const char* name;
        std::vector<int> fragments;  // 10 of each: a hero each
        bool win;
        std::vector<int> composed;
    };
    const Case cases[] = {
        {"a loss composes nothing", {60003}, false, {}},
        {"one hero", {60003}, true, {8030}},  // the loss's fragments wait for this win
        {"two heroes", {60004, 60005}, true, {8040, 8050}},
    };
    engine::GameObject::Create("Compose").AddComponent<VorlakAutoCompose>();
    tw.Step();
    struct Ears : engine::Trackable {
        std::vector<std::string> log;
        void Acquire(int id) { log.push_back("AcquireHero " + std::to_string(id)); }
        void Done() { log.push_back("AutoCompose"); }
    } ears;
    auto& bus = net::quillfen::EventCenter::Instance();
    bus.AddListener(net::quillfen::EventKey::AcquireHero, &ears, &Ears::Acquire);
    bus.AddListener(net::quillfen::EventKey::AutoCompose, &ears, &Ears::Done);
    auto windows = [this] {
        std::vector<AutoComposeWindow*> open;
        for (engine::GameObject* go : tw.world.FindAllActive("AutoComposeHeroWindow(Clone)"))
            if (!go->isDestroying()) open.push_back(go->GetComponent<AutoComposeWindow>());
        return open;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle(c.win);
        for (int item : c.fragments)
            if (KnapsackCtl::Instance().GetItemNum(item) < 10) KnapsackCtl::Instance().ChangeItemNum(item, 10);  // as if the stage had brought them
        ears.log.clear();
        report->ReturnMainPanel();
        tw.Step();
        std::vector<std::string> expected;
        for (int id : c.composed) expected.push_back("AcquireHero " + std::to_string(id));  // composed
        for (size_t k = 0; k < c.composed.size(); ++k) {
            ASSERT_EQ(windows().size(), 1u) << "window " << k;
            expected.push_back("AcquireHero " + std::to_string(c.composed[k]));  // shown
            EXPECT_EQ(ears.log, expected) << "nothing more before the player confirms";
            windows().front()->Close();
            tw.Step();
        }
        EXPECT_TRUE(windows().empty());
        if (!c.composed.empty()) expected.push_back("AutoCompose");
        EXPECT_EQ(ears.log, expected);
        for (int id : c.composed) EXPECT_TRUE(PlayerHeroDataCtl::Instance().IsHaveHero(id)) << id;
        if (!c.win) {
            EXPECT_FALSE(PlayerHeroDataCtl::Instance().IsHaveHero(8030));
        }
    }
    bus.RemoveListener(net::quillfen::EventKey::AcquireHero, &ears, &Ears::Acquire);
    bus.RemoveListener(net::quillfen::EventKey::AutoCompose, &ears, &Ears::Done);
}

}  // namespace

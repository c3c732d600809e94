// The puzzle battle headless, with the game's own battle holder, scenes and fighter templates:
// loading, the turn and round order, the outcomes, the round limit, the board and exclusive
// bonuses, the pace switch, replaying a battle, and leaving in the middle.
#include <gtest/gtest.h>

#include "config/army/MonsterDatas.h"
#include "config/hero/HeroSkillData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle_battle/PlayerFightMsg.h"
#include "puzzle_battle/VorlakBattleHud.h"
#include "tests/puzzle_battle/BattleFixture.h"

namespace {

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using qftest::BattleFixture;

// The stage screen as far as the battle talks to it.
class TipCatcher : public engine::Component, public IVorlakStageView {
public:
    std::vector<std::string> tips;
    void ShowStageUI() override {}
    void ShowMainUI() override {}
    void ShowTip(const std::string& text) override { tips.push_back(text); }
    void ShowControlMask(bool) override {}
    void SetBlockItemData(int, const VorlakBlock&) override {}
    void ChangeItemSprite(int, int) override {}
    void UseBlock(int) override {}
    void ReflashFightBtnType() override {}
    // The callback is run without a check, so the caller has to pass one that is not empty.
    void LoadCatHeads(std::function<void()> done) override { done(); }
    void ShowGetPrefectRewordWindow(std::function<void()> closed) override { closed(); }
};

class VorlakFightCtlTest : public BattleFixture {
protected:
    std::string RoundLabel() {
        auto* hud = VorlakBattleHud::Instance.get();
        auto* t = hud ? hud->GetSavedComponent<engine::Text>("txt_RoundMsg") : nullptr;
        // A missing HUD or label reads as an empty text, so a comparison fails with a message
        // instead of the test crashing.
        return t ? t->text() : "";
    }
};

TEST_F(VorlakFightCtlTest, LoadsTheStagesSceneEnemyAndHeroesOnTheirSpawnPoints) {
    Own({8010, 8020});
    ASSERT_TRUE(Load(2));
    ASSERT_EQ(ctl->heroControllers.size(), 2u);
    auto* scene = VorlakFightScene::Instance.get();
    ASSERT_TRUE(scene->sceneObj);
    EXPECT_EQ(Enemy().ID, 3002);
    // The stage's own enemy record, at its full health (the campaign's tuning sets the figure).
    const MonsterData* record = MonsterDatas::Instance().GetMonster(3002);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(Enemy().hp, record->HP);
    EXPECT_EQ(Enemy().transform().parent(), scene->GetEnemyPos());
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Hero(k).transform().parent(), scene->GetHeroPos(k));
        EXPECT_TRUE(Hero(k).IsHero());
    }
    EXPECT_GT(ctl->GetTotalPower(), 0);
    EXPECT_TRUE(ctl->CanStartFight());
    // The board has the screen while it is built: no battle picture, no fighter panels over it.
    auto panelShown = [this] {
        // The panel counts as shown only if all its parents are active too, so hiding something
        // above it is enough.
        engine::Transform* p = Enemy().playerFightMsg->transform().Find("Panel");
        return p && p->gameObject().activeInHierarchy();
    };
    tw.Step(2);
    EXPECT_FALSE(scene->battleView->activeSelf());
    EXPECT_FALSE(panelShown());
    // This event is what brings up the battle picture and the fighter panels; loading alone leaves
    // both hidden.
    EventCenter::Instance().EventTrigger(EventKey::VorlakChangeToFightScene);
    tw.Step(2);
    EXPECT_TRUE(scene->battleView->activeSelf());
    EXPECT_TRUE(panelShown());
}

TEST_F(VorlakFightCtlTest, HeroesStrikeInTurnTheEnemyAnswersEachAndTheLastBlowWins) {
    Own({8010, 8020});
    ASSERT_TRUE(Load());
    Stats(Hero(0), 10000, 100, 100);
    Stats(Hero(1), 10000, 100, 100);
    // With 450 health and 100 lost per strike the enemy falls to the fifth one: 450 - 500 = -50.
    // Two heroes strike per round, so that is the first strike of round 3.
    Stats(Enemy(), 450, 100, 0);
    RunToEnd();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    // Heroes deal 100 * 100 / (100 + 0) = 100, the enemy 100 * 100 / (100 + 100) = 50.
    const std::vector<VorlakBlow> expected = {
        {1, true, 0, 100, false, 350}, {1, false, 0, 50, false, 9950},
        {1, true, 1, 100, false, 250}, {1, false, 1, 50, false, 9950},
        {2, true, 0, 100, false, 150}, {2, false, 0, 50, false, 9900},
        {2, true, 1, 100, false, 50},  {2, false, 1, 50, false, 9900},
        {3, true, 0, 100, false, -50},  // beaten: no answer
    };
    EXPECT_EQ(ctl->blows(), expected);
    // The battle was computed whole before it was played: the plan is what landed.
    EXPECT_EQ(ctl->plan().blows, expected);
    EXPECT_TRUE(ctl->plan().won);
    EXPECT_EQ(RoundLabel(), "3/10");
    EXPECT_FALSE(ctl->IsFighting());
    // The fight-loading animation's end (or a second press) never starts a second battle.
    EventCenter::Instance().EventTrigger(EventKey::VorlakChangeToFightSceneLoadingFinished);
    ctl->StartFight();
    // Leaves 300 frames for a wrongly started second battle to land a blow or report a result.
    tw.Step(300);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(ctl->blows().size(), expected.size());
    // Everyone is back where they stand.
    EXPECT_LT(Hero(0).transform().localPosition().Length(), 1e-3f);
}

TEST_F(VorlakFightCtlTest, TheRoundLimitEndsAStandoffAsLostAfterTheLastTurnOfTheLastRound) {
    Own({8010});
    ASSERT_TRUE(Load());
    ctl->SetBattleSpeed(2);
    // Each blow takes 10 * 100 / (100 + 100) = 5, far too little to use up 10000 health within the
    // round limit, so only the limit can end this battle.
    Stats(Hero(0), 10000, 10, 100);
    Stats(Enemy(), 10000, 10, 100);
    std::vector<std::string> labels;
    RunToEnd();
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(losses, 1);
    const int rounds = static_cast<int>(GameSettingTools::Instance().FightMaxRound());
    // One hero means two blows a round, a strike and its answer.
    ASSERT_EQ(ctl->blows().size(), static_cast<size_t>(2 * rounds));
    EXPECT_EQ(ctl->plan().blows, ctl->blows());
    EXPECT_FALSE(ctl->plan().won);
    EXPECT_EQ(ctl->blows().back().round, rounds);
    EXPECT_FALSE(ctl->blows().back().byHero);  // the enemy's answer of the last round is played
    EXPECT_EQ(RoundLabel(), std::to_string(rounds) + "/" + std::to_string(rounds));
    // The battle ran at double pace, and the world's time scale must be normal once it is over.
    EXPECT_EQ(engine::World::Current().time().timeScale, 1);
}

// In the first case hero 0 strikes and drops to 40 - 50 = -10, then hero 1 strikes and drops to 90
// - 50 = 40. In round 2 hero 1 strikes alone and drops to -10, which makes 6 blows. In the second
// case hero 0 strikes and is left at 50 - 50 = 0, while hero 1 has 0 from the start and never
// strikes, which makes 2.
TEST_F(VorlakFightCtlTest, FallenHeroesAreSkippedAndTheBattleIsLostWhenNoneStands) {
    struct Case {
        const char* what;
        float hp0, hp1;
        size_t blows;
    } cases[] = {
        // hero 0 falls at once (-10), hero 1 goes on alone; hero 1 falls in round 2
        {"one falls, the other fights on", 40, 90, 6},
        // exactly 0: not fallen for the turn, but nobody stands to strike next
        {"left at exactly zero", 50, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerHeroDataCtl::ResetForTests();
        Own({8010, 8020});
        // Reload also sets the win and loss counts back to 0. RunToEnd waits for their sum to
        // leave 0, so counts kept from the last case would end the wait at once.
        ASSERT_TRUE(Reload());
        ctl->SetBattleSpeed(2);
        Stats(Hero(0), c.hp0, 10, 100);
        Stats(Hero(1), c.hp1, 10, 100);
        Stats(Enemy(), 10000, 100, 100);  // deals 50
        RunToEnd();
        EXPECT_EQ(losses, 1);
        EXPECT_EQ(ctl->blows().size(), c.blows);
        // Hero 0 is down after round 1 in both cases, so no later strike may carry its index.
        for (const VorlakBlow& b : ctl->blows()) EXPECT_FALSE(b.byHero && b.heroIndex == 0 && b.round > 1);
    }
}

TEST_F(VorlakFightCtlTest, SkillsComeEveryCdPlusOneStrikesWithTheSkillMultiplier) {
    Own({8010});
    ASSERT_TRUE(Load());
    ctl->SetBattleSpeed(2);
    Stats(Hero(0), 100000, 100, 0);
    Stats(Enemy(), 100000, 1, 0);
    // Set after Stats, which switches the skill off and drops its data.
    Hero(0).isUnlockSkill = true;
    HeroSkillData skill;
    skill.CD = 2;
    skill.value1 = 2;
    Hero(0).skillData = skill;
    RunToEnd();
    std::vector<bool> skills;
    for (const VorlakBlow& b : ctl->blows())
        if (b.byHero) {
            skills.push_back(b.skill);
            EXPECT_FLOAT_EQ(b.damage, b.skill ? 200 : 100);
        }
    // A CD of 2 means two plain strikes and then a skill, so the skills fall in rounds 3, 6 and 9,
    // and round 10 is plain again. Defence is 0, so a plain strike deals 100 and value1 doubles it
    // to 200.
    const std::vector<bool> expected = {false, false, true, false, false, true, false, false, true, false};
    EXPECT_EQ(skills, expected);
    // The bar fills towards the skill: 1/2, 1, then 0 on the skill strike itself.
    EXPECT_FLOAT_EQ(Hero(0).SkillBarValue(1), 0.5f);
    EXPECT_FLOAT_EQ(Hero(0).SkillBarValue(2), 1.0f);
    EXPECT_FLOAT_EQ(Hero(0).SkillBarValue(3), 0.0f);
}

TEST_F(VorlakFightCtlTest, TheSameStageAndPlacementsGiveTheSameBattleAtEitherPace) {
    Own({8010, 8020, 8030});
    std::vector<std::vector<VorlakBlow>> runs;
    // Pace 1 comes round again after pace 2, so anything the fast battle leaves behind would show
    // as a difference between the first and third runs.
    for (int speed : {1, 2, 1}) {
        ASSERT_TRUE(Reload());
        ctl->SetBattleSpeed(speed);
        EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, 7);
        ctl->RefreshHeroSkill();
        RunToEnd();
        runs.push_back(ctl->blows());
    }
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0], runs[2]);
    // The switch is the player's and outlives the session.
    PlayerSettingsCtl::ResetForTests();
    // The loop ended on pace 1, and the settings object is rebuilt from what was saved.
    EXPECT_EQ(PlayerSettingsCtl::Instance().BattleSpeed(), 1);
    ctl->SetBattleSpeed(2);
    PlayerSettingsCtl::ResetForTests();
    // Reading 2 from a fresh settings object shows that SetBattleSpeed stores the choice and does
    // not just keep it in memory.
    EXPECT_EQ(ctl->BattleSpeed(), 2);
}

TEST_F(VorlakFightCtlTest, DoublePaceTakesAboutHalfTheTime) {
    Own({8010});
    double took[2] = {0, 0};
    for (int speed : {1, 2}) {
        ASSERT_TRUE(Reload());
        ctl->SetBattleSpeed(speed);
        Stats(Hero(0), 10000, 10, 100);
        Stats(Enemy(), 10000, 10, 100);
        const double start = tw.world.time().time;
        RunToEnd();
        // Paces 1 and 2 land in places 0 and 1. The check below accepts a ratio from 0.42 to 0.58,
        // since the battle is stepped in whole frames.
        took[speed - 1] = tw.world.time().time - start;
    }
    EXPECT_NEAR(took[1] / took[0], 0.5, 0.08);
}

TEST_F(VorlakFightCtlTest, BlockPlacementsRescaleHeroesFromBaseAndAreIgnoredOnceTheFightRuns) {
    Own({8010});
    ASSERT_TRUE(Load());
    Stats(Hero(0), 1000, 100, 50);
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, 5);
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, 20);
    // The second placement replaces the first instead of adding to it: 1000 * (1 + 0.20) = 1200,
    // where a sum of both would give 1250. Attack and defence follow the same factor, 100 to 120
    // and 50 to 60.
    EXPECT_FLOAT_EQ(Hero(0).RealMaxHp, 1200);
    EXPECT_FLOAT_EQ(Hero(0).hp, 1200);
    EXPECT_FLOAT_EQ(Hero(0).RealAttackValue, 120);
    EXPECT_FLOAT_EQ(Hero(0).RealDefenseValue, 60);
    ctl->StartFight();
    tw.Step(10);
    // A value that no rescale would produce: if the placement below still counted, health would
    // move away from 500.
    Hero(0).hp = 500;
    engine::LogCapture capture;
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, 30);
    EXPECT_FLOAT_EQ(Hero(0).hp, 500);
}

TEST_F(VorlakFightCtlTest, TheExclusiveBonusIsAddedOncePerStageForUnlockedSkillsOnly) {
    Own({8010, 8020});
    KnapsackCtl::Instance().ChangeItemNum(61001, 10);  // 8010's exclusive (value 0.1) is complete
    ASSERT_TRUE(Load());
    VorlakFightUnitBase* gat = nullptr;
    VorlakFightUnitBase* other = nullptr;
    // The heroes are found by ID, so the test does not depend on the order in which they were
    // loaded.
    for (auto& h : ctl->heroControllers) (h->ID == 8010 ? gat : other) = h.get();
    ASSERT_TRUE(gat && other);
    Stats(*gat, 1000, 100, 50);
    Stats(*other, 1000, 100, 50);
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, 20);
    ctl->RefreshHeroSkill();
    ctl->RefreshHeroSkill();  // a second confirmation must not stack it
    // Bonuses add up before they multiply the base: 1000 * (1 + 0.2 + 0.1) = 1300. If the second
    // RefreshHeroSkill stacked, this would be 1400.
    EXPECT_FLOAT_EQ(gat->RealMaxHp, 1300);  // (1 + 0.2 + 0.1) x base
    EXPECT_FLOAT_EQ(gat->hp, 1300);
    EXPECT_FLOAT_EQ(gat->RealAttackValue, 130);
    // Stats switched the skill off, so the calls above must have unlocked it again.
    EXPECT_TRUE(gat->isUnlockSkill);
    // The other hero has no complete exclusive and gets the board's 0.2 alone.
    EXPECT_FLOAT_EQ(other->RealMaxHp, 1200);
}

TEST_F(VorlakFightCtlTest, ABattleLeftInTheMiddleFiresNothingAfterwards) {
    Own({8010, 8020});
    ASSERT_TRUE(Load());
    ctl->StartFight();
    tw.Step(50);  // the first hero is on its way or striking
    const size_t blows = ctl->blows().size();
    engine::World::Current().time().timeScale = 0.1f;  // as if the enemy's death were playing
    EventCenter::Instance().EventTrigger(EventKey::ClearStage);
    // Long enough for a leftover move, blow or result to show itself if the clear had missed it.
    tw.Step(3000);
    EXPECT_EQ(wins + losses, 0);
    EXPECT_EQ(ctl->blows().size(), blows);
    EXPECT_FALSE(ctl->IsFighting());
    EXPECT_TRUE(ctl->heroControllers.empty());
    EXPECT_FALSE(VorlakFightScene::Instance->sceneObj);
    // The clear has to restore the time scale itself, as the battle's normal end never comes.
    EXPECT_EQ(engine::World::Current().time().timeScale, 1);
    EXPECT_EQ(ctl->currentRoundNum, 0);
}

TEST_F(VorlakFightCtlTest, AnEmptyLineUpLoadsAtOnceAndIsLostAtOnceWithATip) {
    auto& view = engine::GameObject::Create("StageView").AddComponent<TipCatcher>();
    // Registered by hand so that the tip reaches this view, and taken out by hand at the end,
    // because TipCatcher does not do it when destroyed.
    VorlakGameCtl::StageView.Set(view, view);
    ASSERT_TRUE(Load());
    EXPECT_TRUE(ctl->heroControllers.empty());
    EXPECT_FALSE(ctl->CanStartFight());
    engine::LogCapture capture;
    ctl->StartFight();
    // No frame is stepped after StartFight, so the loss must be reported within the call itself.
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(ctl->blows().empty());
    EXPECT_EQ(view.tips, (std::vector<std::string>{VorlakFightCtl::NoHeroTip}));
    VorlakGameCtl::StageView.Clear(view);
}

TEST_F(VorlakFightCtlTest, AStageWithoutABattleSceneFailsTheLoadInsteadOfHanging) {
    Own({8010});
    engine::LogCapture capture;
    // The result starts as true, so the false checked below can only have come from the callback.
    // InitData is called directly because Load would step frames and hide a late answer.
    bool done = false, ok = true;
    ctl->InitData(987654, [&](bool r) { done = true; ok = r; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(capture.Contains("关卡不存在987654"));
}

TEST_F(VorlakFightCtlTest, HeroesBeyondTheSpawnPointsOrWithoutATemplateAreLeftOut) {
    // No hero is owned, so the scene loads with its hero places empty and LoadHeros can be tried
    // on its own.
    ASSERT_TRUE(Load());
    auto* scene = VorlakFightScene::Instance.get();
    std::vector<PlayerHeroTransData> heros(7);
    for (int k = 0; k < 7; ++k) {
        heros[k].id = 8010 + 10 * k;
        heros[k].PrefabName = 1301;
        heros[k].HP = 100;
    }
    heros[1].PrefabName = 99999;  // no such catalog entry
    engine::LogCapture capture;
    std::vector<VorlakFightUnitBase*> got;
    bool done = false;
    scene->LoadHeros(heros, engine::ActionT<std::vector<VorlakFightUnitBase*>>::Anonymous([&](std::vector<VorlakFightUnitBase*> units) {
        got = units;
        done = true;
    }));
    // Loading may finish some frames later; the limit of 10 keeps a lost callback from hanging the
    // test.
    for (int i = 0; i < 10 && !done; ++i) tw.Step();
    ASSERT_TRUE(done);
    // Seven heroes meet five places, so the last two are dropped. The second hero has a place but
    // no template, which leaves 5 - 1 = 4.
    EXPECT_EQ(got.size(), 4u);  // five places, one of them without a figure
    EXPECT_TRUE(capture.Contains("出战英雄多于站位"));
}

TEST_F(VorlakFightCtlTest, SpawnPointsComeFromEachStagesOwnScene) {
    Own({8010});
    ASSERT_TRUE(Load(2));
    EventCenter::Instance().EventTrigger(EventKey::ClearStage);
    tw.Step();
    ASSERT_TRUE(Load(101));  // another battle scene
    auto* scene = VorlakFightScene::Instance.get();
    ASSERT_TRUE(scene->sceneObj);
    engine::Transform* p = Hero(0).transform().parent();
    ASSERT_NE(p, nullptr);
    // The spawn point must be a direct child of the scene now loaded; a point kept from stage 2
    // would have another parent.
    EXPECT_EQ(p->parent(), &scene->sceneObj->transform());
    EXPECT_EQ(Enemy().transform().parent()->parent(), &scene->sceneObj->transform());
    // Loading again without a clear in between leaves one scene, not two.
    ASSERT_TRUE(Load(2));
    tw.Step();
    int scenes = 0;
    for (const auto& c : scene->sceneContainer->transform().children())
        if (!c->isDestroying()) ++scenes;
    EXPECT_EQ(scenes, 1);
}

}  // namespace

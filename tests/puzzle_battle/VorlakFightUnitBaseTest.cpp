// One strike of a fighter, from its damage moments to its end: split damage numbers, the one
// real hit point loss, the death choice, a strike reported finished twice, and the unit panel.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "puzzle_battle/PlayerFightMsg.h"
#include "tests/puzzle_battle/BattleFixture.h"

namespace {

using qftest::BattleFixture;

// Puts hero 8010 in the profile and loads a stage before each test, so Hero(0) and Enemy() stand
// ready. A fatal failure in SetUp makes gtest skip the test body, so nothing runs on a stage that
// did not load.
class VorlakFightUnitBaseTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Own({8010});
        ASSERT_TRUE(Load());
    }
    // Reads the damage numbers in child order, taking the text found under each child and passing
    // over children that have none.
    std::vector<std::string> DamageTexts(VorlakFightUnitBase& u) {
        std::vector<std::string> out;
        engine::Transform* holder = u.playerFightMsg->DamageValueContainer();
        for (const auto& c : holder->children())
            if (auto* t = c->GetComponentInChildren<engine::Text>()) out.push_back(t->text());
        return out;
    }
};

TEST_F(VorlakFightUnitBaseTest, WeightedEventsSplitTheShownNumberWhileHpDropsOnceWhenTheStrikeEnds) {
    VorlakFightUnitBase& hero = Hero(0);
    VorlakFightUnitBase& enemy = Enemy();
    Stats(hero, 1000, 10, 50);
    Stats(enemy, 1000, 100, 0);
    int finished = 0;
    enemy.AttackOrSkill(hero, engine::Action::Bind(&ears, "done", [&] { ++finished; }));
    // Damage is attack * 100 / (100 + defence): 100 against a defence of 50 gives about 66.67.
    EXPECT_FLOAT_EQ(enemy.damageValue, 100 * 100 / 150.0f);
    // A round 50 replaces it. The weights are percentages, so 40 shows 20 and 60 shows 30; both
    // come off showHp at once, 1000 to 950, while hp waits for the end of the strike.
    enemy.damageValue = 50;
    enemy.MakeTheDamage(40, 3, false);
    enemy.MakeTheDamage(60, 3, true);
    EXPECT_EQ(DamageTexts(hero), (std::vector<std::string>{"-20", "-30"}));
    EXPECT_FLOAT_EQ(hero.showHp, 950);
    EXPECT_FLOAT_EQ(hero.hp, 1000);
    EXPECT_EQ(hero.fightUnitAnimator->GetInteger("type"), 3);
    // A clip that reports the end twice still lands one strike and hands back once.
    enemy.FinishAttackOrSkill();
    enemy.FinishAttackOrSkill();
    EXPECT_FLOAT_EQ(hero.hp, 950);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(hero.playerFightMsg->hpValue(), 0.95f, 1e-5f);
}

TEST_F(VorlakFightUnitBaseTest, ALethalLastEventPlaysDeathOrHeavyDeathByOverkill) {
    // Against 100 hit points, 105 overkills by 5 and plays 20, while 111 overkills by 11 and plays
    // 21; at 100 the unit keeps the type 3 that was passed in.
    const struct { float damage; int type; } cases[] = {{105, 20}, {111, 21}, {100, 3}};  // 100: exactly 0, no death
    for (const auto& c : cases) {
        VorlakFightUnitBase& hero = Hero(0);
        VorlakFightUnitBase& enemy = Enemy();
        Stats(hero, 100, 10, 0);
        // The same hero serves every case and a lethal one hides its panel, so it is shown again
        // before the next strike.
        hero.playerFightMsg->gameObject().SetActive(true);
        enemy.AttackOrSkill(hero, {});
        enemy.damageValue = c.damage;
        enemy.MakeTheDamage(100, 3, true);
        EXPECT_EQ(hero.fightUnitAnimator->GetInteger("type"), c.type) << c.damage;
        EXPECT_EQ(hero.playerFightMsg->gameObject().activeSelf(), c.type == 3) << c.damage;
        enemy.FinishAttackOrSkill();
    }
}

TEST_F(VorlakFightUnitBaseTest, ThePanelShowsNameLevelAndStarsAndStartsEmptyEachTime) {
    PlayerFightMsg& msg = *Hero(0).playerFightMsg;
    // A copy, so the star counts tried here do not touch the controller's record.
    PlayerHeroTransData hero = ctl->playerHeroTransDatas.at(0);
    // Up to five stars show as they are; past five the row starts over, so 7 shows 7 - 5 = 2.
    const struct { int stars, shown; } cases[] = {{7, 2}, {5, 5}, {0, 0}, {3, 3}};
    for (const auto& c : cases) {
        hero.heroStar = c.stars;
        msg.SetData(hero);
        msg.SetData(hero);  // given the record again on confirmation: no doubled row
        EXPECT_EQ(msg.starCount(), c.shown) << c.stars;
    }
    EXPECT_EQ(msg.GetSavedComponent<engine::Text>("txt_HeroName")->text(), hero.HeroName);
    EXPECT_FALSE(msg.GetSavedComponent<engine::Slider>("sli_HeroEnergy")->gameObject().activeSelf());
    PlayerFightMsg& enemyMsg = *Enemy().playerFightMsg;
    EXPECT_EQ(enemyMsg.GetSavedComponent<engine::Text>("txt_HeroName")->text(), "坏脾气狗");
    EXPECT_FALSE(enemyMsg.GetSavedComponent<engine::Transform>("con_HeroLevelContainer")->gameObject().activeSelf());
}

TEST_F(VorlakFightUnitBaseTest, AnAlwaysSkillUnitWithoutASkillRecordHitsAsHardAsAnAttack) {
    VorlakFightUnitBase& enemy = Enemy();
    Stats(enemy, 1000, 100, 0);
    Stats(Hero(0), 1000, 100, 100);
    // The flag alone turns the strike into a skill, and the attack formula still stands: 100 * 100
    // / (100 + 100) = 50.
    enemy.isAlwayseSkill = true;
    enemy.AttackOrSkill(Hero(0), {});
    EXPECT_TRUE(enemy.isSkill);
    EXPECT_FLOAT_EQ(enemy.damageValue, 50);
    enemy.FinishAttackOrSkill();
}

TEST_F(VorlakFightUnitBaseTest, RunningToATargetItStandsOnStillStopsShortAndComesBack) {
    VorlakFightUnitBase& hero = Hero(0);
    const engine::Vec3 home = hero.transform().position();
    bool arrived = false, back = false;
    // The target is the hero's own position, so the way there has no direction; the run must still
    // end fightDistance away.
    hero.MoveToTarget(home, engine::Action::Bind(&ears, "arrived", [&] { arrived = true; }));
    StepUntil([&] { return arrived; }, 200);
    EXPECT_NEAR((hero.transform().position() - home).Length(), hero.fightDistance, 1e-3f);
    hero.MoveToInitPos(engine::Action::Bind(&ears, "back", [&] { back = true; }));
    StepUntil([&] { return back; }, 200);
    EXPECT_LT((hero.transform().position() - home).Length(), 1e-3f);
}

}  // namespace

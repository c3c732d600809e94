#include "config/rules/BattleRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

rules::Fighter F(float hp, float attack, float defence) {
    rules::Fighter f;
    f.hp = hp;
    f.attack = attack;
    f.defence = defence;
    return f;
}
}  // namespace

// Every number rule of both modes, one row per case.
TEST(BattleRules, TheTable) {
    const struct { float a, d, want; } strikes[] = {
        {10, 0, 10}, {10, 10, 5}, {3, 1, 2.25f}, {100, 100, 50}, {50, 150, 12.5f},
        {0, 5, 0}, {0, 0, 0}, {-5, 2, 0}, {-5, 20, 0}, {5, -5, 0}, {5, -6, 0}, {10, -10, 0},
        {NaN, 1, 0}, {1, NaN, 0}, {Inf, 1, 0}, {3e30f, 0, 0},  // too large to square: nothing, not inf
    };
    for (const auto& c : strikes) EXPECT_FLOAT_EQ(rules::StrikeDamage(c.a, c.d), c.want) << c.a << " vs " << c.d;

    // base, grow, level, star grow -> value
    const struct { float base, grow; int level; float star, want; } growth[] = {
        {100, 0.1f, 1, 0.2f, 120}, {100, 0.1f, 11, 0, 200}, {80, 0.1f, 1, 0.3f, 104},
        {33, 0.1f, 3, 0.1f, 43},  // 1.1 x 33 x 1.2 = 43.56, truncated
        {100, 0.1f, 1, 0, 100},
    };
    for (const auto& c : growth)
        EXPECT_FLOAT_EQ(rules::HeroStat(c.base, c.grow, c.level, c.star), c.want) << c.base << " level " << c.level;
    EXPECT_EQ(rules::FightingCapacity(120, 24, 12), 534);
    EXPECT_EQ(rules::HeroPower(120, 24, 12, 0.2f), 352);  // 1.2 x (60 + 156 + 78) = 352.8
    EXPECT_EQ(rules::FightingCapacity(3e9f, 0, 0), std::numeric_limits<int>::max());

    const struct { int cells; float perCell, want; } board[] = {{0, 0.01f, 1}, {25, 0.01f, 1.25f}, {10, 0.02f, 1.2f}, {40, 0, 1}};
    for (const auto& c : board) EXPECT_FLOAT_EQ(rules::BoardBonus(c.cells, c.perCell), c.want) << c.cells;

    // strike n with cooldown cd: skill? bar
    const struct { int n; float cd; bool skill; float bar; } rhythm[] = {
        {1, 1, false, 1}, {2, 1, true, 0}, {1, 2, false, 0.5f}, {2, 2, false, 1}, {3, 2, true, 0},
        {6, 2, true, 0}, {1, 0, true, 1}, {4, -1, true, 1},
    };
    for (const auto& c : rhythm) {
        EXPECT_EQ(rules::IsSkillStrike(c.n, c.cd), c.skill) << c.n << " cd " << c.cd;
        EXPECT_FLOAT_EQ(rules::SkillBarValue(c.n, c.cd), c.bar) << c.n << " cd " << c.cd;
    }
}

TEST(BattleRules, AStrikeIsASkillByRhythmOrByTemplateAndOnlyARecordMultiplies) {
    rules::Fighter hero = F(100, 10, 0), target = F(50, 0, 10);
    hero.skillUnlocked = hero.hasSkill = true;
    hero.skillCd = 1;
    hero.skillValue = 3;
    EXPECT_EQ(rules::Strike(hero, 1, target), (rules::Blow{.damage = 5, .targetHpAfter = 45}));
    EXPECT_EQ(rules::Strike(hero, 2, target), (rules::Blow{.damage = 15, .skill = true, .targetHpAfter = 35}));
    hero.skillUnlocked = false;  // locked: the rhythm does not count
    EXPECT_FALSE(rules::Strike(hero, 2, target).skill);
    rules::Fighter always = F(100, 10, 0);
    always.alwaysSkill = true;  // looks like a skill, hits like an attack
    EXPECT_EQ(rules::Strike(always, 1, target), (rules::Blow{.damage = 5, .skill = true, .targetHpAfter = 45}));
}

TEST(BattleRules, TheBattleEndsOnTheEnemysFallTheLastHeroOrTheRoundLimit) {
    using B = rules::Blow;
    // One hero whose first strike takes the enemy to exactly 0: won at once.
    auto plan = rules::PlanBattle({F(100, 10, 0)}, F(10, 0, 0), 10);
    EXPECT_TRUE(plan.won);
    EXPECT_EQ(plan.blows, (std::vector<B>{{1, true, 0, 10, false, 0}}));

    // The enemy leaves the only hero at exactly 0: not "fallen", but nobody stands, so lost.
    plan = rules::PlanBattle({F(10, 1, 0)}, F(100, 10, 0), 10);
    EXPECT_FALSE(plan.won);
    EXPECT_EQ(plan.blows, (std::vector<B>{{1, true, 0, 1, false, 99}, {1, false, 0, 10, false, 0}}));

    // Three heroes that never win: round 3 is played in full, then lost; the fallen are skipped
    // and a hero standing at 0 HP at the start never strikes.
    plan = rules::PlanBattle({F(100, 1, 0), F(5, 1, 0), F(0, 1, 0)}, F(1000, 10, 0), 3);
    EXPECT_FALSE(plan.won);
    std::vector<int> turns;
    for (const B& b : plan.blows)
        if (b.byHero) turns.push_back(b.round * 10 + b.heroIndex);
    EXPECT_EQ(turns, (std::vector<int>{10, 11, 20, 30}));
    EXPECT_FLOAT_EQ(plan.blows.back().targetHpAfter, 70);

    // Hero 0 is down from the start: the first turn goes to hero 1; a missing unit never strikes.
    rules::Fighter gone = F(100, 1, 0);
    gone.present = false;
    plan = rules::PlanBattle({F(0, 1, 0), F(100, 50, 0), gone}, F(60, 0, 0), 10);
    EXPECT_TRUE(plan.won);
    ASSERT_EQ(plan.blows.size(), 3u);
    EXPECT_EQ(plan.blows[0].heroIndex, 1);
    EXPECT_EQ(plan.blows[2].round, 2);

    // Nobody stands: no blow at all.
    EXPECT_TRUE(rules::PlanBattle({}, F(10, 1, 0), 10).blows.empty());
    EXPECT_TRUE(rules::PlanBattle({F(-1, 1, 0)}, F(10, 1, 0), 10).blows.empty());
}

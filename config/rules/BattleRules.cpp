/*
 * Computes hero stats, strike damage and a whole battle in advance, without touching outside
 * state. PlanBattle alternates hero and enemy turns through Strike, which combines StrikeDamage
 * with the skill timing, and records each result as a Blow. Strike counters and hp advance only in
 * the planner's own copies.
 */
#include "config/rules/BattleRules.h"

#include <climits>
#include <cmath>
#include <utility>

namespace rules {

namespace {
// Truncates toward zero into an int, clamping what does not fit (and NaN to 0).
int TruncToInt(double v) {
    // NaN is the one value unequal to itself; casting it or an out-of-range double to int would be
    // undefined.
    if (!(v == v)) return 0;
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

float StrikeDamage(float attack, float defence) {
    // The negated tests also turn NaN into 0 and keep the divisor positive.
    if (!(attack > 0) || !(attack + defence > 0)) return 0;
    // Attack 10 against defence 10 gives 100 / 20 = 5; with defence 0 the full attack lands.
    const float d = attack * attack / (attack + defence);
    return std::isfinite(d) ? d : 0;
}

// Level 1 adds no growth. Base 100, grow 0.25, level 3 and starGrow 0.5 give 100 * 1.5 * 1.5 =
// 225.
float HeroStat(float base, float grow, int level, float starGrow) {
    const float starBonus = 1 + starGrow;
    const float levelFactor = grow * float(level - 1) + 1;
    return std::trunc(starBonus * (base * levelFactor));
}

int HeroPower(float hp, float attack, float defence, float starGrow) {
    const float starBonus = 1 + starGrow;
    return TruncToInt(starBonus * (hp * 0.5f + attack * 6.5f + defence * 6.5f));
}

// Weighs hp at 2.5 where HeroPower uses 0.5, so the two scores are not comparable.
int FightingCapacity(float hp, float attack, float defence) {
    return TruncToInt(double(hp) * 2.5 + double(attack) * 6.5 + double(defence) * 6.5);
}

float BoardBonus(int usedCells, float perCell) { return 1 + perCell * static_cast<float>(usedCells); }

// Strikes count from 1: with cd 3, strikes 4, 8 and 12 are skills; cd 0 or less makes every strike
// one.
bool IsSkillStrike(int n, float cd) { return !(cd > 0) || std::fmod(static_cast<float>(n), cd + 1) == 0; }

float SkillBarValue(int n, float cd) {
    if (!(cd > 0)) return 1;
    // With cd 3 the bar reads 1/3, 2/3, 1, then 0 on the skill strike itself.
    const float v = std::fmod(static_cast<float>(n), cd + 1) / cd;
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

Blow Strike(const Fighter& striker, int n, const Fighter& target) {
    Blow b;
    b.damage = StrikeDamage(striker.attack, target.defence);
    const bool skillTurn = striker.skillUnlocked && striker.hasSkill && IsSkillStrike(n, striker.skillCd);
    if (skillTurn || striker.alwaysSkill) {
        b.skill = true;
        // Without a skill record the strike looks like a skill but hits like an attack.
        if (striker.hasSkill) b.damage *= striker.skillValue;
    }
    // May go below zero; callers test for <= 0.
    b.targetHpAfter = target.hp - b.damage;
    return b;
}

BattlePlan PlanBattle(std::vector<Fighter> heroes, Fighter enemy, int maxRound) {
    BattlePlan plan;
    const int count = static_cast<int>(heroes.size());
    auto standing = [&](int h) { return heroes[h].present && heroes[h].hp > 0; };
    auto anyStanding = [&] {
        for (int h = 0; h < count; ++h)
            if (standing(h)) return true;
        return false;
    };
    int enemyStrikes = enemy.strikes;
    int round = 1;
    int h = 0;
    if (!anyStanding() || !enemy.present) return plan;
    // The first turn goes to hero 0 if it stands, else to the next standing one.
    bool pick = !standing(0);
    while (true) {
        if (pick) {
            while (true) {
                // Advancing before testing passes the turn on from the last striker. Wrapping past
                // the end starts a new round, and maxRound is checked only there, so round 1 is
                // played even when maxRound is 0.
                if (++h >= count) {
                    ++round;
                    h = 0;
                    if (round > maxRound) return plan;
                }
                if (standing(h)) break;
            }
        }
        pick = true;
        Blow hit = Strike(heroes[h], ++heroes[h].strikes, enemy);
        hit.round = round;
        hit.byHero = true;
        hit.heroIndex = h;
        enemy.hp = hit.targetHpAfter;
        plan.blows.push_back(hit);
        // A beaten enemy doesn't strike back.
        if (enemy.hp <= 0) {
            plan.won = true;
            return plan;
        }
        // The enemy answers the hero who just struck, so it strikes once per hero turn, not once
        // per round.
        Blow back = Strike(enemy, ++enemyStrikes, heroes[h]);
        back.round = round;
        back.byHero = false;
        back.heroIndex = h;
        heroes[h].hp = back.targetHpAfter;
        plan.blows.push_back(back);
        // Also guarantees that the search for the next hero finds someone standing.
        if (!anyStanding()) return plan;
    }
}

}  // namespace rules

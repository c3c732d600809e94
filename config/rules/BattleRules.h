#pragma once
// The battle rules of both modes, as pure functions of numbers: the strike formula, hero growth
// with level and star, the puzzle board's bonus, the skill rhythm, and the whole puzzle battle as
// a list of blows. Tables hand the numbers in (hero, star and settings tables); scene code only
// plays the results back. Nothing here reads a table, a clock or a random generator.
#include <vector>

namespace rules {

// What a strike of attack A takes from a defender of defence D: A × A ÷ (A + D). A strike that is
// not positive or whose sum is not positive does nothing (it would leave NaN hit points that never
// end a battle), nor does one too large to be a number.
float StrikeDamage(float attack, float defence);

// A hero's combat value (HP, attack or defence) at `level` with the star's growth `starGrow`
// (0 for none): (1 + starGrow) × base × (grow × (level − 1) + 1), truncated toward zero.
float HeroStat(float base, float grow, int level, float starGrow);
// The hero's power on the puzzle side, from its grown values.
int HeroPower(float hp, float attack, float defence, float starGrow);
// The hero's fighting capacity shown in the hero windows.
int FightingCapacity(float hp, float attack, float defence);

// The puzzle board's factor on every hero value: 1 + perCell × used cells.
float BoardBonus(int usedCells, float perCell);

// Whether a fighter's n-th strike (from 1) with skill cooldown `cd` is a skill: every (cd + 1)-th,
// a floating remainder; a cooldown of 0 or less makes every strike a skill.
bool IsSkillStrike(int n, float cd);
// How full the skill bar shows after the n-th strike, 0 to 1.
float SkillBarValue(int n, float cd);

// One fighter of the puzzle battle as it stands when the fight starts.
struct Fighter {
    bool present = true;       // a unit that is gone strikes nothing and does not stand
    float hp = 0;
    float attack = 0;          // the effective (board and exclusive bonus included) values
    float defence = 0;
    bool skillUnlocked = false;
    bool hasSkill = false;     // a skill record is present
    float skillCd = 0;
    float skillValue = 1;      // the skill's damage factor
    bool alwaysSkill = false;  // the template makes every strike look like a skill
    int strikes = 0;           // strikes made so far (the skill rhythm counts on from there)
};

// One strike of the battle, as it lands.
struct Blow {
    int round = 0;
    bool byHero = false;
    int heroIndex = 0;  // the hero that struck or was struck
    float damage = 0;
    bool skill = false;
    float targetHpAfter = 0;
    bool operator==(const Blow&) const = default;
};

// The damage and skill flag of a fighter's n-th strike on `target`.
Blow Strike(const Fighter& striker, int n, const Fighter& target);

// The whole puzzle battle: heroes in attack order strike the enemy one turn each, the enemy strikes
// back at the hero of the turn; it ends when the enemy falls (won), when no hero stands, or when
// the round after `maxRound` would begin (lost). Heroes at 0 HP or below are skipped.
struct BattlePlan {
    std::vector<Blow> blows;
    bool won = false;
};
BattlePlan PlanBattle(std::vector<Fighter> heroes, Fighter enemy, int maxRound);

}  // namespace rules

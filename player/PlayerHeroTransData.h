#pragma once
// The computed view of one hero: its table record with the player's level, star, breakthrough and
// inventory applied. Built on every request, read by both fight modes and every hero screen, never
// saved.
#include <cstdint>
#include <string>

#include "config/hero/HeroEnums.h"

enum class HeroLevelUpMode : int32_t {
    NormalUpdate = 0,
    NormalRisingStar = 1,
    NoResourceUpdate = 2,
    NoResourceRisingStar = 3,
    FullOfGrades = 4,
    Update = 5,
    NoResource = 6,
    NoBreakThrough = 7,
};

enum class RisingStarMode : int32_t { FullStar = 0, NoResource = 1, CanRisingStar = 2 };

struct PlayerHeroTransData {
    int id = 0;
    std::string HeroName;
    int heroStar = 0;
    float HP = 0, AttackValue = 0, DefenseValue = 0;
    float AttackSpeed = 0, AttackDistance = 0, AttackRange = 0, AttackScope = 0, CriticalChance = 0,
          CriticalStrikeDamage = 0, MoveSpeed = 0, Grow = 0;
    int skill1 = 0, skill2 = 0, itemId = 0, Unlock = 0, showPrefabId = 0, PrefabName = 0, icon = 0, exclusive = 0;
    NotuerType notuer{};
    int army = 0, HeadPefabID = 0;

    int currentLevel = 1;
    int levelUpRequireGold = 0;
    int risingStarRequireFragmentNum = 0;
    int currentFragmentNum = 0;
    int fragmentIconItemId = 0;
    bool isMaxLevel = false;
    int maxLevel = 0;
    HeroLevelUpMode heroLevelUpMode = HeroLevelUpMode::NoResource;
    RisingStarMode risingStarMode = RisingStarMode::NoResource;
    bool isHaveHero = false;
    bool isOnBattle = false;
    ::HeroQuality HeroQuality = ::HeroQuality::A;
    int initStar = 0;
    int fightingCapacity = 0;
    int armyNum = 0;
    bool isUnlockSkill = false;
    int heroPower = 0;
};

/*
 * Holds one hero row and lists, in Fields, which JSON member feeds which struct member.
 * TableLoader creates a fresh row per record and has it filled through that list.
 */
#pragma once
// A hero ("Json/hero"); the id is read from the member "Id".
#include <string>

#include "config/hero/HeroEnums.h"

struct HeroDataItem {
    int id = 0;
    std::string HeroName;
    float HP = 0, AttackValue = 0, DefenseValue = 0;
    int exclusive = 0;
    int InitialStar = 0;
    int MaxStar = 0;
    float Grow = 0;
    int skill1 = 0;
    int itemId = 0;  // inventory item of the hero's fragments
    int Unlock = 0;  // fragments needed to acquire the hero
    int icon = 0, HeadPefabID = 0, showPrefabId = 0, PrefabName = 0;
    // Starts at 0, which is NoReal.
    NotuerType notuer{};
    float AttackSpeed = 0, AttackDistance = 0, AttackRange = 0, AttackScope = 0, CriticalChance = 0,
          CriticalStrikeDamage = 0, MoveSpeed = 0;
    int skill2 = 0;
    int army = 0;

    // Hands the visitor each JSON name together with the member itself, so the visitor can fill it
    // in place. A new member needs an entry here as well, or it keeps its initial value; the
    // quoted names must match the JSON, not the C++ spelling.
    template <class V>
    void Fields(V& v) {
        v("Id", id); v("HeroName", HeroName); v("HP", HP); v("AttackValue", AttackValue);
        v("DefenseValue", DefenseValue); v("exclusive", exclusive); v("InitialStar", InitialStar);
        v("MaxStar", MaxStar); v("Grow", Grow); v("skill1", skill1); v("itemId", itemId); v("Unlock", Unlock);
        v("icon", icon); v("HeadPefabID", HeadPefabID); v("showPrefabId", showPrefabId); v("PrefabName", PrefabName);
        v("notuer", notuer); v("AttackSpeed", AttackSpeed); v("AttackDistance", AttackDistance);
        v("AttackRange", AttackRange); v("AttackScope", AttackScope); v("CriticalChance", CriticalChance);
        v("CriticalStrikeDamage", CriticalStrikeDamage); v("MoveSpeed", MoveSpeed); v("skill2", skill2);
        v("army", army);
    }
};

/*
 * A plain record whose Fields template hands each member to a visitor under its table key, so the
 * key names live in one place.
 */
#pragma once
// One soldier kind of the player's army ("Json/Armydata").
#include <cstdint>
#include <string>

enum class ArmyType : int32_t { LandForce = 0, Tank = 1, Mechanic = 2, Aircraft = 3 };

// Numbers start at zero and strings empty, which is what a member keeps if nothing is assigned to
// it.
struct ArmyData {
    int ID = 0;
    std::string SoldierName;
    int SoldierType = 0;
    std::string SoldierTypeName;
    int Unlock = 0;
    int SoldierQuality = 0;
    float RecruitPay = 0;
    float RecruitTime = 0;
    float HP = 0, AttackValue = 0, DefenseValue = 0, AttackSpeed = 0, AttackDistance = 0, AttackScope = 0,
          CriticalChance = 0, CriticalStrikeDamage = 0, MoveSpeed = 0;
    // An item id despite its name: UnitFactory looks it up in the catalog to find the template
    // path.
    int PrefabName = 0;
    int iconID = 0;

    // Members go by reference, so a visitor can fill them. A new member needs its own entry here
    // to be visited.
    template <class V>
    void Fields(V& v) {
        v("ID", ID); v("SoldierName", SoldierName); v("SoldierType", SoldierType);
        v("SoldierTypeName", SoldierTypeName); v("Unlock", Unlock); v("SoldierQuality", SoldierQuality);
        v("RecruitPay", RecruitPay); v("RecruitTime", RecruitTime); v("HP", HP); v("AttackValue", AttackValue);
        v("DefenseValue", DefenseValue); v("AttackSpeed", AttackSpeed); v("AttackDistance", AttackDistance);
        v("AttackScope", AttackScope); v("CriticalChance", CriticalChance);
        v("CriticalStrikeDamage", CriticalStrikeDamage); v("MoveSpeed", MoveSpeed);
        v("PrefabName", PrefabName); v("iconID", iconID);
    }
};

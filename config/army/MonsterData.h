#pragma once
// One enemy kind of the island mode ("Json/monsterdata"; the puzzle mode reads the same file as
// VorlakEnemyItem, whose members are a subset of these).
#include <string>

struct MonsterData {
    int ID = 0;
    std::string Name;
    float HP = 0, AttackValue = 0, DefenseValue = 0, AttackSpeed = 0, AttackDistance = 0, AttackScope = 0,
          CriticalChance = 0, CriticalStrikeDamage = 0, MoveSpeed = 0;
    int PrefabName = 0;
    int ChangeSoldierID = 0;

    template <class V>
    void Fields(V& v) {
        v("ID", ID); v("Name", Name); v("HP", HP); v("AttackValue", AttackValue); v("DefenseValue", DefenseValue);
        v("AttackSpeed", AttackSpeed); v("AttackDistance", AttackDistance); v("AttackScope", AttackScope);
        v("CriticalChance", CriticalChance); v("CriticalStrikeDamage", CriticalStrikeDamage);
        v("MoveSpeed", MoveSpeed); v("PrefabName", PrefabName); v("ChangeSoldierID", ChangeSoldierID);
    }
};

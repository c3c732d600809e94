#pragma once
// A puzzle-mode enemy, read from "Json/monsterdata" (the island monster file): its members are a
// subset of MonsterData's, so one file serves both shapes.
#include <string>

struct VorlakEnemyItem {
    int ID = 0;
    std::string Name;
    float HP = 0;
    float AttackValue = 0;
    float DefenseValue = 0;
    int PrefabName = 0;

    template <class V>
    void Fields(V& v) {
        v("ID", ID); v("Name", Name); v("HP", HP); v("AttackValue", AttackValue);
        v("DefenseValue", DefenseValue); v("PrefabName", PrefabName);
    }
};

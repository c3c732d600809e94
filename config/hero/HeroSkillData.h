/*
 * Holds one hero skill and, in Fields, the JSON names its members are read from.
 */
#pragma once
// A hero skill ("Json/HeroSkill").
#include <string>

#include "config/hero/HeroEnums.h"

struct HeroSkillData {
    int ID = 0;
    // Starts at 0, which is no SkillType enumerator, since they begin at 1; skillTarget below
    // starts the same way.
    SkillType skillType{};
    float CD = 0;
    int AttackDistance = 0, AttackRange = 0, AttackScope = 0;
    SkillTarget skillTarget{};
    float value1 = 0;
    std::string desc;
    int icon = 0;

    template <class V>
    void Fields(V& v) {
        v("ID", ID); v("skillType", skillType); v("CD", CD); v("AttackDistance", AttackDistance);
        v("AttackRange", AttackRange); v("AttackScope", AttackScope); v("skillTarget", skillTarget);
        v("value1", value1); v("desc", desc); v("icon", icon);
    }
};

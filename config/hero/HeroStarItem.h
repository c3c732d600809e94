#pragma once
// One star step, shared by all heroes ("Json/heroStar").
#include "config/hero/HeroEnums.h"

struct HeroStarItem {
    int ID = 0;
    int star = 0;
    int item = 0;  // fragments needed to rise from this star
    HeroQuality Quality{};
    int CarDataID = 0;
    int ArmyValue = 0;
    float Grow = 0;
    template <class V>
    void Fields(V& v) {
        v("ID", ID); v("star", star); v("item", item); v("Quality", Quality); v("CarDataID", CarDataID);
        v("ArmyValue", ArmyValue); v("Grow", Grow);
    }
};

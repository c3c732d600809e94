#pragma once
// The gold to leave a hero level ("Json/heroLevelCost"); requireStar is read from "Star" and
// costGold from "coin".
struct HeroLevelCostItem {
    int ID = 0;
    int level = 0;
    int requireStar = 0;
    int costGold = 0;
    template <class V>
    void Fields(V& v) { v("ID", ID); v("level", level); v("Star", requireStar); v("coin", costGold); }
};

#pragma once
// A block-bag entry ("Json/bag"): a shape unlocked by winning a stage (or from the start).
struct BagItem {
    int UUID = 0;
    int baseID = 0;
    int unlcok = 0;  // stage id whose win unlocks it; <= 0: unlocked from the start
    template <class V> void Fields(V& v) { v("UUID", UUID); v("baseID", baseID); v("unlcok", unlcok); }
};

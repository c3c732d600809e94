#pragma once
// A chest ("Json/Treasure") and its weighted contents.
#include <string>
#include <vector>

struct TreasureRandomItem {
    int id = 0;  // catalog id, or a block-bag entry id
    int weight = 0;
    int num = 0;
};

struct TreasureItem {
    int id = 0;
    int type = 0;
    std::string value;  // "itemId,weight,amount;..."
    std::vector<TreasureRandomItem> treasureRandomItems;  // built from `value` at loading
    int num = 0;  // different rewards one opening grants
    int openIcon1 = 0, openIcon2 = 0, closeIcon = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("type", type); v("value", value); v("num", num);
        v("openIcon1", openIcon1); v("openIcon2", openIcon2); v("closeIcon", closeIcon);
    }
};

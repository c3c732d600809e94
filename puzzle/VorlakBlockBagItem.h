#pragma once
// Saved block-bag records: the three bag slots ("VorlakBlockBag") and the shape collection with
// its unlocks and counts ("VorlakTotalBlockBag").
#include <optional>

#include "config/puzzle/BaseBlockDataItem.h"

struct VorlakBlockBagItem {
    int id = 0;
    std::optional<BaseBlockDataItem> itemData;  // empty slot: none
    int picIndex = 0;
    bool isUsed = true;

    template <class V>
    void Fields(V& v) { v("id", id); v("itemData", itemData); v("picIndex", picIndex); v("isUsed", isUsed); }
};

struct BlockBagItem {
    int id = 0;
    int blockID = 0;
    bool isUnlock = false;
    int num = 0;

    template <class V>
    void Fields(V& v) { v("id", id); v("blockID", blockID); v("isUnlock", isUnlock); v("num", num); }
};

#pragma once
// A puzzle base board ("Json/cardata"), chosen by the battle roster's star total.
#include <string>
#include <vector>

#include "config/core/GridTools.h"

struct CarDataItem {
    int id = 0;
    IntGrid BlockDataList;
    std::string GroupBaseID;                // "1,5;9,13": shape-id groups
    std::vector<std::vector<int>> carBlocks;  // built at loading
    int StarValue = 0;
    int tableBG = 0;  // catalog picture, -1 for none

    template <class V>
    void Fields(V& v) {
        v("id", id); v("BlockDataList", BlockDataList); v("GroupBaseID", GroupBaseID); v("StarValue", StarValue);
        v("tableBG", tableBG);
    }
};

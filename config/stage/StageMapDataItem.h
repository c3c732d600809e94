#pragma once
// A stage's island map ("Json/mapdata"): the target shape, the starting island and the blocks
// dropped in. The file is read by two loaders into two record classes of the same shape.
#include <string>
#include <vector>

#include "config/core/GridTools.h"

struct StageMapDataItem {
    std::string id;  // matched exactly against LevelplanItem::MapDataId
    std::string name;
    IntGrid MapData;
    IntGrid initBlock;
    std::string blockValue;                 // block ids in drop order, "12,13,14"
    std::vector<std::string> blockValueArr;  // blockValue split at every ",", built at loading

    template <class V>
    void Fields(V& v) {
        v("id", id); v("name", name); v("MapData", MapData); v("initBlock", initBlock); v("blockValue", blockValue);
    }
};

struct StageDataItem : StageMapDataItem {};

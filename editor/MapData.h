#pragma once
// The older panel's record, saved as "selfIsland": one map grid and numbered block grids.
#include <map>

#include "config/core/GridTools.h"

struct MapData {
    IntGrid mapData;
    std::map<int, IntGrid> blockData;

    template <class V>
    void Fields(V& v) {
        v("mapData", mapData);
        v("blockData", blockData);
    }
};

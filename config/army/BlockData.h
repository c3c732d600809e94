#pragma once
// One loose island block ("Json/blockdata"): its cells at their solution place in the stage frame,
// its side and its guards.
#include <string>
#include <vector>

#include "config/army/IslandUnitData.h"
#include "config/core/GridTools.h"

struct BlockData {
    int id = 0;
    IntGrid BlockDataList;
    int clan = 0;  // 1 = resource block, anything else = enemy block
    std::string monster;  // "monsterId,count:monsterId,count"; "" (or null) = no guards
    std::vector<IslandMonsterData> islandMonsterDatas;  // built from `monster` at loading
    int power = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("BlockDataList", BlockDataList); v("clan", clan); v("monster", monster); v("power", power);
    }
};

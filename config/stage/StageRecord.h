#pragma once
// Everything a stage is built from, looked up once when it starts and handed on from there: its
// level-plan record, its island map, its boss-island parts and its island blocks in drop order.
// Copies, not pointers into the tables, so a record outlives a reloaded table.
#include <optional>
#include <vector>

#include "config/army/BlockData.h"
#include "config/stage/LevelplanItem.h"
#include "config/stage/StageBossIslandData.h"
#include "config/stage/StageMapDataItem.h"

struct StageRecord {
    int id = -1;
    LevelplanItem plan;
    std::optional<StageMapDataItem> map;                // the island map; none for a stage without one
    std::optional<StageBossIslandData> bossIsland;      // none: the boss island uses default parts
    std::vector<BlockData> blocks;                      // the map's known blocks, in drop order
    // The larger of the target's width and height (-1 without a map), chooses the camera start.
    int maxExtent = -1;

    int fightSceneID() const { return plan.mapValue; }  // the puzzle battle's scene; -1: none
};

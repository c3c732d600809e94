#pragma once
// The records of island mode: one cell's description (IslandItemData), one created island
// (IslandData, handed around shared, also with "AddANewBlockSuccess") and one dropped block
// waiting for the merge (TempIslandData).
#include <memory>
#include <string>

#include "config/core/GridTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "combat/IslandType.h"

class IslandController;

struct IslandItemData {
    std::string lt, rt, rb, lb;  // quarter-tile template names
    int i = 0, j = 0;
    IslandType type = IslandType::Player;
};

class IslandData {
public:
    int id = 0;
    // The very grid the island's controller reads and writes: the stage sees every change.
    std::shared_ptr<IntGrid> sourceData;
    engine::Ref<engine::GameObject> islandObj;
    engine::Ref<IslandController> controller;
    IslandType type = IslandType::Player;
    engine::Vec3 initPos;  // resting world position of a loose block
};

struct TempIslandData {
    std::shared_ptr<IslandData> island;
    // Block cell (i, j) covers target cell (i + ir, j - jr).
    int ir = 0, jr = 0;
};

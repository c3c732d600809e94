#pragma once
// The stage being edited: its own copies of the grids and block records (never the records of
// the lists it was loaded from), blocks in the order the designer sees them.
#include <string>
#include <utility>
#include <vector>

#include "config/army/BlockData.h"
#include "config/core/GridTools.h"

struct CreateStageData {
    std::string StageID;
    std::string StageName;
    IntGrid mapData = EmptyGrid();
    IntGrid initIslandData = EmptyGrid();
    // Selector order: adding appends, renaming keeps the place, removing deletes.
    std::vector<std::pair<int, BlockData>> blocks;
    // Block ids listed by the stage that neither list holds; shown as problems, never saved.
    std::vector<int> missingBlocks;

    static IntGrid EmptyGrid() {
        return IntGrid(GridTools::StageFrame, std::vector<int>(GridTools::StageFrame, 0));
    }
    BlockData* FindBlock(int id);
    const BlockData* FindBlock(int id) const;
    bool HasBlock(int id) const { return FindBlock(id) != nullptr; }
    // The block ids joined by "," in order (the stage record's blockValue).
    std::string BlockValue() const;
    bool operator==(const CreateStageData&) const;
};

/*
 * Loads the block table and makes every row ready for use: cells brought to the stage frame, guard
 * text parsed into unit records, then the rows indexed by id.
 */
#include "config/army/BlockDatas.h"

#include "config/army/IslandUnitParser.h"
#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void BlockDatas::Init() {
    const std::string path = Constances::BlockDatas_JsonPath;
    blockDatas_ = TableLoader::LoadList<BlockData>(path);
    for (auto& block : blockDatas_) {
        // Prefixes each message with table and block, so a bad guard entry can be traced to its
        // row.
        const std::string where = path + ": 地块 " + std::to_string(block.id);
        // Every consumer indexes the stage frame directly.
        if (GridTools::Normalize(block.BlockDataList, GridTools::StageFrame, GridTools::StageFrame))
            engine::Log::Error(where + ": BlockDataList 不是 10 x 10, 已按 10 x 10 补齐或裁剪");
        block.islandMonsterDatas = IslandUnitParser::ParseGuards(block.monster, where);
    }
    index_.Build(blockDatas_, [](const BlockData& b) { return b.id; });
}

const IntGrid& BlockDatas::GetBlockData(int ID) const {
    // Static, so the returned reference outlives the call.
    static const IntGrid empty;
    const BlockData* block = GetBlockDataByID(ID);
    return block ? block->BlockDataList : empty;
}

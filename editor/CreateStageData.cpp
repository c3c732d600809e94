/*
 * Finds, joins and compares the blocks of the stage being edited, by linear scans over the ordered
 * list. Block ids are the pair keys, and the equality test is what EditHistory uses to tell
 * whether a snapshot differs from the current stage.
 */
#include "editor/CreateStageData.h"

BlockData* CreateStageData::FindBlock(int id) {
    for (auto& [k, b] : blocks)
        if (k == id) return &b;
    return nullptr;
}

const BlockData* CreateStageData::FindBlock(int id) const {
    return const_cast<CreateStageData*>(this)->FindBlock(id);
}

std::string CreateStageData::BlockValue() const {
    std::string text;
    for (const auto& entry : blocks) {
        if (!text.empty()) text += ',';
        text += std::to_string(entry.first);
    }
    return text;
}

bool CreateStageData::operator==(const CreateStageData& o) const {
    if (StageID != o.StageID || StageName != o.StageName || mapData != o.mapData || initIslandData != o.initIslandData ||
        blocks.size() != o.blocks.size() || missingBlocks != o.missingBlocks)
        return false;
    for (size_t n = 0; n < blocks.size(); ++n) {
        const auto& [ka, a] = blocks[n];
        const auto& [kb, b] = o.blocks[n];
        // A field left out of this comparison can change without undo noticing, so a new editable
        // block field belongs here too.
        if (ka != kb || a.BlockDataList != b.BlockDataList || a.clan != b.clan || a.monster != b.monster || a.power != b.power)
            return false;
    }
    return true;
}

#pragma once
// One block handed out in a puzzle stage: its running id, its scene object and its current shape
// (which changes when the player rotates it).
#include <memory>

#include "config/puzzle/BaseBlockDataItem.h"
#include "engine/core/Ref.h"

class VorlakBlockCotroller;

struct VorlakBlock {
    int id = 0;
    engine::Ref<VorlakBlockCotroller> blockController;
    // A copy of the table row, so a block stays whole even when the table is reloaded.
    BaseBlockDataItem itemData;
    int picIndex = 0;
    int bagID = 0;  // block-bag slot for blocks made from the bag, 0 otherwise

    // The catalog id of the picture this block shows, 0 when the shape has none.
    int PictureID() const {
        if (picIndex < 0 || picIndex >= static_cast<int>(itemData.picIDs.size())) return 0;
        return itemData.picIDs[static_cast<size_t>(picIndex)];
    }
};

using VorlakBlockPtr = std::shared_ptr<VorlakBlock>;

#pragma once
// The loose island blocks ("Json/blockdata") with their guards parsed at loading.
#include <vector>

#include "config/army/BlockData.h"
#include "config/core/RecordIndex.h"
#include "framework/core/SingletonBase.h"

class BlockDatas : public net::quillfen::SingletonBase<BlockDatas> {
public:
    // The cells of the first block with that id; an empty grid when there is none.
    const IntGrid& GetBlockData(int ID) const;
    const BlockData* GetBlockDataByID(int ID) const { return index_.Find(blockDatas_, ID); }
    const std::vector<BlockData>& blockDatas() const { return blockDatas_; }

private:
    friend class net::quillfen::SingletonBase<BlockDatas>;
    BlockDatas() = default;
    void Init() override;

    std::vector<BlockData> blockDatas_;
    RecordIndex<int> index_;
};

#pragma once
// The shape collection of the block bag: one entry per bag-table row, unlocked by winning stages
// (or an advertisement) and counted when rewards bring shapes. Saved as "VorlakTotalBlockBag".
#include <cstdint>
#include <vector>

#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "puzzle/VorlakBlockBagItem.h"

class VorlakTotalBlockBagCtl : public net::quillfen::SingletonBase<VorlakTotalBlockBagCtl>, public engine::Trackable {
public:
    static constexpr const char* kSaveName = "VorlakTotalBlockBag";

    const std::vector<BlockBagItem>& GetAllBlockBagItems() const { return blockBagItems; }
    const BlockBagItem* GetBlockBagItem(int id) const;
    int GetBlockNum(int id) const;  // -1 when there is no such entry
    // False (logged, nothing saved) for an id that is not an entry or a count past the int range.
    bool ChangeBlockNum(int id, int64_t num);
    void UnLockBlockItem(int id);
    void CheckBlockUnlock(int passStageID);

private:
    friend class net::quillfen::SingletonBase<VorlakTotalBlockBagCtl>;
    VorlakTotalBlockBagCtl() = default;
    void Init() override;
    void Save();
    BlockBagItem* Find(int id);

    std::vector<BlockBagItem> blockBagItems;
};

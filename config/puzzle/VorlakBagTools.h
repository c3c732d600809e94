/*
 * Keeps one list of bag entries that can be looked up by entry id or by block shape.
 */
#pragma once
// The block-bag entries ("Json/bag").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/puzzle/BagItem.h"
#include "framework/core/SingletonBase.h"

class VorlakBagTools : public net::quillfen::SingletonBase<VorlakBagTools> {
public:
    // When several entries share a shape, the first in the file is returned; null when none has
    // it.
    const BagItem* GetBagItemByBlockID(int baseID) const { return byShape_.Find(bagItems_, baseID); }
    const BagItem* GetBagItemByID(int id) const { return byId_.Find(bagItems_, id); }
    const std::vector<BagItem>& GetAllBagItes() const { return bagItems_; }

private:
    friend class net::quillfen::SingletonBase<VorlakBagTools>;
    VorlakBagTools() = default;
    void Init() override;

    std::vector<BagItem> bagItems_;
    // Both refer to positions in bagItems_, so they must be rebuilt together.
    RecordIndex<int> byId_, byShape_;
};

#pragma once
// Loader and lookup of the corner-piece table.
#include <string>
#include <string_view>
#include <vector>

#include "config/items/ItemData.h"
#include "framework/core/SingletonBase.h"

class ItemDatas : public net::quillfen::SingletonBase<ItemDatas> {
public:
    // The piece name for that corner and neighbour pattern; the empty text when the corner or the
    // pattern is not in the table (the tile loader then places no piece).
    std::string GetPosPrefabName(PosName pos, int value) const;
    const std::vector<ItemData>& itemDatas() const { return itemDatas_; }

    static std::string_view NameOf(PosName pos);

private:
    friend class net::quillfen::SingletonBase<ItemDatas>;
    ItemDatas() = default;
    void Init() override;

    std::vector<ItemData> itemDatas_;
};

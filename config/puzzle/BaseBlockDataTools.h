#pragma once
// The puzzle block shapes, with their picture ids and paths built at loading.
#include <string>
#include <string_view>
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/puzzle/BaseBlockDataItem.h"
#include "framework/core/SingletonBase.h"

class BaseBlockDataTools : public net::quillfen::SingletonBase<BaseBlockDataTools> {
public:
    const BaseBlockDataItem* GetBaseBlockDataItem(int blockID) const { return index_.Find(items_, blockID); }
    const BaseBlockDataItem* GetToolBlockDataItem() const { return GetBaseBlockDataItem(BaseBlockDataItem::ToolBlockID); }
    // A uniformly chosen shape; nothing when the table is empty.
    const BaseBlockDataItem* GetRandomBaseBlockDataItem() const;
    // The distinct group values in order of first appearance.
    std::vector<int> GetAllGroupIds() const;
    const std::vector<BaseBlockDataItem>& baseBlockDataItems() const { return items_; }

    // Fills picIDs and picPaths from PicID: one slot per piece, empty pieces stay 0 and "";
    // a piece that is not a number is a problem (described in `problems`, or logged) and stays empty.
    static void BuildPictures(BaseBlockDataItem& item, std::string_view where, std::vector<std::string>* problems = nullptr);

private:
    friend class net::quillfen::SingletonBase<BaseBlockDataTools>;
    BaseBlockDataTools() = default;
    void Init() override;

    std::vector<BaseBlockDataItem> items_;
    RecordIndex<int> index_;
};

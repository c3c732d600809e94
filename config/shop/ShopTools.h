/*
 * Serves shop offers singly by ID or as the whole list in loaded order.
 */
#pragma once
// The shop's goods ("Json/shop").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/shop/ShopItem.h"
#include "framework/core/SingletonBase.h"

class ShopTools : public net::quillfen::SingletonBase<ShopTools> {
public:
    // Searches the index built in Init against the same vector; callers get a pointer into
    // shopItems_, not a copy.
    const ShopItem* GetShopItem(int shopItemID) const { return index_.Find(shopItems_, shopItemID); }
    const std::vector<ShopItem>& shopItems() const { return shopItems_; }

private:
    friend class net::quillfen::SingletonBase<ShopTools>;
    ShopTools() = default;
    void Init() override;

    std::vector<ShopItem> shopItems_;
    RecordIndex<int> index_;
};

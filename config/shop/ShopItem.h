/*
 * Describes one shop row: what is sold, how it is paid for and the amounts.
 */
#pragma once
// A shop offer ("Json/shop").
#include <cstdint>
#include <string>

enum class GoodsType : int32_t { MoneyToDiamond = 1, DiamondToGold = 2, AdsToDiamond = 3, LuckDraw = 4 };
enum class PriceType : int32_t { Money = 1, Diamond = 2, Gold = 3, Ads = 4 };

struct ShopItem {
    int ID = 0;
    std::string name;
    int icon = 0;
    // Value-initialised to 0, which names no GoodsType or PriceType, so an unset field cannot pass
    // for enumerator 1.
    GoodsType goodsType{};
    PriceType priceType{};
    int priceValue = 0;
    int limit = 0;
    int award = 0;

    template <class V>
    void Fields(V& v) {
        v("ID", ID); v("name", name); v("icon", icon); v("goodsType", goodsType); v("priceType", priceType);
        v("priceValue", priceValue); v("limit", limit); v("award", award);
    }
};

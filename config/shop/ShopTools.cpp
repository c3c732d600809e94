/*
 * Loads the shop rows, then indexes the completed list by ID.
 */
#include "config/shop/ShopTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void ShopTools::Init() {
    shopItems_ = TableLoader::LoadList<ShopItem>(Constances::ShopTools_ShopJsonPath);
    index_.Build(shopItems_, [](const ShopItem& s) { return s.ID; });
}

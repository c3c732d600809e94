/*
 * Loads the boss island rows and turns the five part ids of each row into prefab paths through the
 * item catalog. Init does this in one pass: read the document, convert its rows, fill in the
 * paths, then index the rows by id. It touches GameItemTools while loading, so the catalog is
 * needed at that moment and not at lookup.
 */
#include "config/stage/StageBossIslandDataTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"
#include "config/items/GameItemTools.h"

void StageBossIslandDataTools::Init() {
    const std::string path = Constances::StageBossIslandDataTools_JsonPath;
    auto document = TableLoader::ReadDocument(path);
    if (!document || !document->is_array()) {
        // After a failed read the table stays empty: the boss island then has no parts to load.
        engine::Log::Error("StageBossIslandData.json：错误");
        return;
    }
    stageBossIslandDatas_ = TableLoader::RowsOf<StageBossIslandData>(*document, path);
    const auto& catalog = GameItemTools::Instance();
    auto pathOf = [&](int boss, int id) {
        // An id missing from the catalog costs only its own path, which stays empty; the other
        // parts still resolve.
        if (const GameItem* item = catalog.GetGameItemByID(id)) return item->prefabPath;
        engine::Log::Error(path + ": 浮岛 " + std::to_string(boss) + " 的部件 " + std::to_string(id) + " 不在物品表中");
        return std::string();
    };
    for (auto& b : stageBossIslandDatas_) {
        b.staticPartPrefabPath = pathOf(b.id, b.staticPartID);
        b.blockItemPrefabPath = pathOf(b.id, b.blockItemID);
        b.breadableItemPrefabPath = pathOf(b.id, b.breadableItemID);
        b.blockItemOutlinePrefabPath = pathOf(b.id, b.blockItemOutlineID);
        b.breadableItemOutlinePrefabPath = pathOf(b.id, b.breadableItemOutlineID);
    }
    index_.Build(stageBossIslandDatas_, [](const StageBossIslandData& b) { return b.id; });
}

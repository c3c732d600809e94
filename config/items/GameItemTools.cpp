/*
 * Loads the item catalog, indexes it by id and resolves ids to prefab paths.
 */
#include "config/items/GameItemTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"
#include "framework/debug/DebugTools.h"

void GameItemTools::Init() {
    gameItems_ = TableLoader::LoadList<GameItem>(Constances::GameItemTools_GameItemsJsonPath);
    index_.Build(gameItems_, [](const GameItem& g) { return g.id; });
}

std::string GameItemTools::GetPrefabPathByID(int gameItemID) const {
    // A known item with an empty prefabPath also yields empty text, but without the log line.
    if (const GameItem* item = GetGameItemByID(gameItemID)) return item->prefabPath;
    net::quillfen::DebugTools::LogError("不存在对应的GameItem" + std::to_string(gameItemID));
    return {};
}

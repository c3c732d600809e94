#pragma once
// The catalog ("Json/GameItems/GameItems"): id -> resource path, name, kind, value, size.
#include <string>
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/items/GameItem.h"
#include "framework/core/SingletonBase.h"

class GameItemTools : public net::quillfen::SingletonBase<GameItemTools> {
public:
    // The first item with that id, or nothing.
    const GameItem* GetGameItemByID(int id) const { return index_.Find(gameItems_, id); }
    // Its prefabPath; the empty text (and a debug-mode log line) for an unknown id.
    std::string GetPrefabPathByID(int gameItemID) const;
    const std::vector<GameItem>& gameItems() const { return gameItems_; }

private:
    friend class net::quillfen::SingletonBase<GameItemTools>;
    GameItemTools() = default;
    void Init() override;

    std::vector<GameItem> gameItems_;
    RecordIndex<int> index_;
};

/*
 * Turns paths, item ids, qualities and chest ids into textures, with all lookups ending in
 * GetSpriteByResourcePath. Only callers that ask for it add to the cache, but everyone reads from
 * it.
 */
#include "ui/common/SpriteTools.h"

#include "config/items/GameItemTools.h"
#include "config/shop/TreasureTools.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::shared_ptr<engine::Texture> SpriteTools::GetSpriteByResourcePath(std::string_view path, bool isCache) {
    if (path.empty()) return nullptr;
    if (auto it = cacheSprites.find(path); it != cacheSprites.end()) return it->second;
    engine::Texture::RegisterLoader();
    auto tex = engine::Resources::Get().Load<engine::Texture>(path);
    // A failed load is not kept, so the next request for that path tries again.
    if (isCache && tex) cacheSprites.emplace(std::string(path), tex);
    return tex;
}

std::shared_ptr<engine::Texture> SpriteTools::GetSpriteByGameItemID(int id) {
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(id);
    return item ? GetSpriteByResourcePath(item->prefabPath) : nullptr;
}

std::shared_ptr<engine::Texture> SpriteTools::GetHeroFrame(int quality) {
    static const char* frames[] = {"Textures/BG/HeroBg_Green", "Textures/BG/HeroBg_Blue", "Textures/BG/HeroBg_Purple",
                                   "Textures/BG/HeroBg_Orange", "Textures/BG/HeroBg_Red"};
    if (quality < 1 || quality > 5) return nullptr;
    // Quality 1 is index 0 and quality 5 is index 4.
    return GetSpriteByResourcePath(frames[quality - 1], true);
}

std::shared_ptr<engine::Texture> SpriteTools::GetBoxSprite(int treasureID, bool open) {
    const TreasureItem* t = TreasureTools::Instance().GetTreasureItem(treasureID);
    if (!t) {
        engine::Log::Error("不存在的宝箱ID" + std::to_string(treasureID));
        return nullptr;
    }
    // The chest's icons are item ids: they go through the item catalog, whose prefabPath gives the
    // picture.
    return GetSpriteByGameItemID(open ? t->openIcon1 : t->closeIcon);
}

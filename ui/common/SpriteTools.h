#pragma once
// Picture lookup for the screens: by resource path (optionally kept), by catalog item, and the
// fixed pictures (currencies, stars, hero frames by quality).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "framework/core/SingletonBase.h"

class SpriteTools : public net::quillfen::SingletonBase<SpriteTools> {
public:
    std::shared_ptr<engine::Texture> GetSpriteByResourcePath(std::string_view path, bool isCache = false);
    // Nothing for an unknown item or a missing picture.
    std::shared_ptr<engine::Texture> GetSpriteByGameItemID(int id);
    std::shared_ptr<engine::Texture> GetGoldIconSprite() { return GetSpriteByResourcePath("Textures/icon/100", true); }
    std::shared_ptr<engine::Texture> GetDiamondIconSprite() { return GetSpriteByResourcePath("Textures/icon/200", true); }
    std::shared_ptr<engine::Texture> GetPowerIconSprite() { return GetSpriteByResourcePath("Textures/icon/300", true); }
    std::shared_ptr<engine::Texture> GetHeroYellowStar() { return GetSpriteByResourcePath("Textures/hero/StarYellow", true); }
    std::shared_ptr<engine::Texture> GetHeroRedStar() { return GetSpriteByResourcePath("Textures/hero/StarRed", true); }
    // The cells of a won (red) and a still open (blue) block in the stage HUD's block list.
    std::shared_ptr<engine::Texture> GetStagePuzzleBlockRedSprtie() { return GetSpriteByResourcePath("Textures/StageBlock/block_red", true); }
    std::shared_ptr<engine::Texture> GetStagePuzzleBlockBlue() { return GetSpriteByResourcePath("Textures/StageBlock/block_blue", true); }
    // Frames for qualities 1 to 5; nothing for others.
    std::shared_ptr<engine::Texture> GetHeroFrame(int quality);
    // Chest pictures of a treasure: open or closed; nothing (logged) for an unknown chest.
    std::shared_ptr<engine::Texture> GetBoxSprite(int treasureID, bool open);

private:
    friend class net::quillfen::SingletonBase<SpriteTools>;
    SpriteTools() = default;
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> cacheSprites;
};

/*
 * Init gathers the badge and border textures into two maps keyed by quality, and the getters only
 * look them up. A picture that could not be found gets no entry, so its getter returns nullptr, as
 * it does for an unknown quality.
 */
#include "ui/common/HeroWindowResourceLoader.h"

#include "ui/common/SpriteTools.h"

void HeroWindowResourceLoader::Init() {
    auto& sprites = SpriteTools::Instance();
    for (HeroQuality q : {HeroQuality::A, HeroQuality::B, HeroQuality::C, HeroQuality::S}) {
        if (auto icon = sprites.GetSpriteByGameItemID(static_cast<int>(q))) heroQualityIcon[q] = icon;
    }
    static const std::pair<HeroQuality, const char*> borders[] = {
        {HeroQuality::A, "Textures/BG/HeroBg_Green"}, {HeroQuality::B, "Textures/BG/HeroBg_Blue"},
        {HeroQuality::C, "Textures/BG/HeroBg_Purple"}, {HeroQuality::S, "Textures/BG/HeroBg_Orange"},
        {HeroQuality::SS, "Textures/BG/HeroBg_Red"}};
    for (const auto& [q, path] : borders)
        if (auto border = sprites.GetSpriteByResourcePath(path, true)) heroQualityBorder[q] = border;
}

std::shared_ptr<engine::Texture> HeroWindowResourceLoader::GetHeroQualityIconSprite(HeroQuality quality) const {
    // Uses find because operator[] would insert an empty entry and cannot be called on a const
    // map.
    auto it = heroQualityIcon.find(quality);
    return it == heroQualityIcon.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Texture> HeroWindowResourceLoader::GetHeroQualityBorderSprite(HeroQuality quality) const {
    auto it = heroQualityBorder.find(quality);
    return it == heroQualityBorder.end() ? nullptr : it->second;
}

#pragma once
// The quality pictures of the hero windows of both modes: the badge (the catalog item whose id is
// the quality's number) and the portrait's border. SS, the quality above S, has a red border and
// no badge of its own yet; a quality the game does not know has neither.
#include <map>
#include <memory>

#include "config/hero/HeroEnums.h"
#include "engine/render/Texture.h"
#include "framework/core/SingletonBase.h"

class HeroWindowResourceLoader : public net::quillfen::SingletonBase<HeroWindowResourceLoader> {
public:
    std::shared_ptr<engine::Texture> GetHeroQualityIconSprite(HeroQuality quality) const;
    std::shared_ptr<engine::Texture> GetHeroQualityBorderSprite(HeroQuality quality) const;

protected:
    void Init() override;

private:
    friend class net::quillfen::SingletonBase<HeroWindowResourceLoader>;
    HeroWindowResourceLoader() = default;
    std::map<HeroQuality, std::shared_ptr<engine::Texture>> heroQualityIcon, heroQualityBorder;
};

#include "ui/common/HeroStars.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/SpriteTools.h"

namespace HeroStars {

void Fill(engine::Transform* holder, int star, float size) {
    if (!holder) return;
    if (size <= 0) {
        auto* rt = holder->gameObject().GetComponent<engine::RectTransform>();
        size = rt && rt->rect().height > 0 ? rt->rect().height : 44;
    }
    for (const auto& c : holder->children()) engine::Object::Destroy(*c);
    const bool red = star > 5;
    const int n = red ? star - 5 : std::max(0, star);
    auto sprite = red ? SpriteTools::Instance().GetHeroRedStar() : SpriteTools::Instance().GetHeroYellowStar();
    for (int i = 0; i < n; ++i) {
        engine::GameObject& s = engine::GameObject::Create("Star", holder);
        auto& rt = engine::RectOf(s);
        rt.sizeDelta = {size, size};
        rt.anchoredPosition = {(i - (n - 1) / 2.0f) * size * 0.9f, 0};
        auto& img = s.AddComponent<engine::Image>();
        img.sprite = sprite;
        img.raycastTarget = false;
        img.preserveAspect = true;
    }
}

}  // namespace HeroStars

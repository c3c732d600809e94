/*
 * Rebuilds a row of star images under a holder. Fill and LoadStar differ only in the count and
 * colour they pass to Row, which destroys the old children and lays out new ones.
 */
#include "ui/common/HeroStars.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/SpriteTools.h"

namespace HeroStars {

namespace {
void Row(engine::Transform* holder, int n, bool red, float size) {
    if (!holder) return;
    if (size <= 0) {
        auto* rt = holder->gameObject().GetComponent<engine::RectTransform>();
        size = rt && rt->rect().height > 0 ? rt->rect().height : 44;
    }
    for (const auto& c : holder->children()) engine::Object::Destroy(*c);
    auto sprite = red ? SpriteTools::Instance().GetHeroRedStar() : SpriteTools::Instance().GetHeroYellowStar();
    for (int i = 0; i < n; ++i) {
        engine::GameObject& s = engine::GameObject::Create("Star", holder);
        auto& rt = engine::RectOf(s);
        rt.setSizeDelta({size, size});
        // Centres the row on the holder: for n = 3 and size 44 the offsets are -39.6, 0 and 39.6,
        // so neighbours overlap by a tenth.
        rt.setAnchoredPosition({(i - (n - 1) / 2.0f) * size * 0.9f, 0});
        auto& img = s.AddComponent<engine::Image>();
        img.sprite = sprite;
        img.raycastTarget = false;
        img.preserveAspect = true;
    }
}
}  // namespace

void Fill(engine::Transform* holder, int star, float size) {
    // Seven stars give two red ones here, while LoadStar draws seven red; a negative count gives
    // an empty row.
    const bool red = star > 5;
    Row(holder, red ? star - 5 : std::max(0, star), red, size);
}

void LoadStar(engine::Transform* holder, int star, float size) {
    // More than a row can hold is still one row of ten at most.
    Row(holder, std::clamp(star, 0, 10), star > 5, size);
}

}  // namespace HeroStars

/*
 * Plays a sound and builds a short burst of images under a target. Play creates one holder object,
 * fills it through Piece with a flash and ten stars, and starts their tweens. All tweens share
 * kSeconds and ignore the time scale, and a delay of the same length destroys the holder together
 * with its pieces.
 */
#include "ui/common/Moment.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioMgr.h"
#include "ui/common/SpriteTools.h"

namespace Moment {

namespace {

engine::Image& Piece(engine::GameObject& holder, const char* name, engine::Vec2 size, engine::Color color,
                     std::shared_ptr<engine::Texture> sprite) {
    engine::GameObject& go = engine::GameObject::Create(name, &holder.transform());
    auto& rt = engine::RectOf(go);
    rt.setSizeDelta(size);
    auto& img = go.AddComponent<engine::Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    img.raycastTarget = false;
    return img;
}

void FadeOut(engine::Image& img, float seconds) {
    // The tween callbacks hold a Ref rather than a pointer, since the image can be destroyed with
    // its window before the fade ends.
    engine::Ref<engine::Image> ref(&img);
    engine::Tweens::Fade(engine::Ref<engine::Object>(&img.gameObject()),
                         [ref] { return ref ? ref->color : engine::Color{}; },
                         [ref](const engine::Color& c) {
                             if (auto* i = ref.get()) i->color = c;
                         },
                         0.0f, seconds)
        .SetUnscaled()
        .SetEase(engine::Ease::InQuad);
}

}  // namespace

void Play(engine::GameObject* target, Kind kind) {
    // Comes before the target check, so the sound plays even when there is nothing to draw over.
    AudioMgr::Instance().PlaySE(kind == Kind::LevelUp ? SE::userLevelUp : SE::Herolevelup);
    if (!target) return;
    auto* targetRect = target->GetComponent<engine::RectTransform>();
    const engine::Rect box = targetRect ? targetRect->rect() : engine::Rect{0, 0, 300, 300};
    const engine::Vec2 size{box.width, box.height};
    // Half the shorter side, but at least 80: a 300 by 300 box gives 150, a 100 by 120 one gives
    // 80.
    const float r = std::max(80.0f, std::min(size.x, size.y) * 0.5f);

    engine::GameObject& holder = engine::GameObject::Create(kBurstName, &target->transform());
    engine::RectOf(holder).setSizeDelta({0, 0});
    auto& sprites = SpriteTools::Instance();
    const engine::Color tint = kind == Kind::StarUp ? engine::Color::RGBA8(0xF2, 0xB6, 0x40, 0xE0)
                               : kind == Kind::Recruit ? engine::Color::RGBA8(0xFF, 0xFF, 0xFF, 0xE0)
                                                       : engine::Color::RGBA8(0x7B, 0xE0, 0x8A, 0xE0);
    engine::Image& flash = Piece(holder, "Flash", {r * 2, r * 2}, tint, sprites.GetSpriteByResourcePath("Textures/UI/guide_ring", true));
    // The flash grows from 0.4 to 1.5 times its size; with r = 150 that is from 120 to 450 units
    // across.
    flash.transform().setLocalScale({0.4f, 0.4f, 1});
    engine::Tweens::Scale(flash.transform(), 1.5f, kSeconds).SetUnscaled().SetEase(engine::Ease::OutCubic);
    FadeOut(flash, kSeconds);

    auto star = sprites.GetHeroYellowStar();
    constexpr int kStars = 10;
    for (int i = 0; i < kStars; ++i) {
        // Spaces the stars 36 degrees apart, the first turned 0.3 radians (about 17 degrees) off
        // the horizontal.
        const float a = 6.2831853f * static_cast<float>(i) / kStars + 0.3f;
        engine::Image& s = Piece(holder, "Spark", {r * 0.35f, r * 0.35f}, engine::Color(1, 1, 1, 1), star);
        // The stars end beyond the box: r = 150 puts them 210 units from the centre.
        const engine::Vec3 to{std::cos(a) * r * 1.4f, std::sin(a) * r * 1.4f, 0};
        engine::Tweens::LocalMove(s.transform(), to, kSeconds).SetUnscaled().SetEase(engine::Ease::OutQuad);
        engine::Tweens::LocalEulerSpin(s.transform(), {0, 0, i % 2 ? 200.0f : -200.0f}, kSeconds).SetUnscaled();
        FadeOut(s, kSeconds);
    }
    // The target may be destroyed before the delay ends, taking the holder with it; the Ref lets
    // the callback notice.
    engine::Ref<engine::GameObject> done(&holder);
    engine::Tweens::Delay(engine::Ref<engine::Object>(&holder), kSeconds).SetUnscaled().OnComplete([done] {
        if (done) engine::Object::Destroy(*done);
    });
}

}  // namespace Moment

/*
 * Plays a celebration once on its own object, then destroys that object. A window that calls Play
 * before Start chooses the kind; otherwise Start plays a level-up, and played_ turns later calls
 * away.
 */
#include "ui/common/HeroLevelUpEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/common/Moment.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(HeroLevelUpEffect);

const char* HeroLevelUpEffect::Banner(Kind kind) {
    switch (kind) {
        case Kind::Unlock: return "招募成功";
        case Kind::LevelUp: return "升级成功";
        case Kind::StarUp: return "升星成功";
    }
    return "";
}

void HeroLevelUpEffect::Start() {
    // Made without a word from its window (a level-up trigger on the template): a level-up.
    if (!played_) Play(Kind::LevelUp);
}

void HeroLevelUpEffect::Play(Kind kind) {
    if (played_) return;
    played_ = true;
    Moment::Play(&gameObject(), kind == Kind::Unlock ? Moment::Kind::Recruit
                                : kind == Kind::StarUp ? Moment::Kind::StarUp
                                                       : Moment::Kind::LevelUp);
    // The banner is optional; without one the moment still plays and the object still goes.
    if (engine::GameObject* banner = UITools::FindDescendant(gameObject(), "Banner")) {
        UITools::SetText(*banner, "txt_LevelUpBanner", Banner(kind));
        // Set small first, so that the tween has something to grow from; OutBack carries it a
        // little past full size before it settles.
        banner->transform().setLocalScale({0.3f, 0.3f, 1});
        engine::Tweens::Scale(banner->transform(), 1.0f, 0.3f).SetUnscaled().SetEase(engine::Ease::OutBack);
    }
    engine::Ref<engine::GameObject> self(&gameObject());
    // Runs on unscaled time, so a paused game does not keep the effect on screen.
    engine::Tweens::Delay(engine::Ref<engine::Object>(&gameObject()), kSeconds).SetUnscaled().OnComplete([self] {
        if (self) engine::Object::Destroy(*self);
    });
}

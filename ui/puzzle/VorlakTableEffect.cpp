/*
 * Plays a one-shot flash from Start and reports its end. One sequence swells the glow while fading
 * it, then a callback destroys this object and triggers ShowTableEffectFinished, so duration also
 * sets how long listeners wait.
 */
#include "ui/puzzle/VorlakTableEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/EventCenter.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakTableEffect);

void VorlakTableEffect::Deserialize(engine::FieldReader& r) {
    r("glow", glow);
    r("duration", duration);
}

void VorlakTableEffect::Start() {
    engine::Ref<engine::Object> self(&gameObject());
    auto seq = engine::Tweens::NewSequence();
    if (engine::GameObject* g = glow.get()) {
        engine::Ref<engine::Image> img(g->GetComponent<engine::Image>());
        const engine::Color base = img ? img->color : engine::Color::White();
        g->transform().setLocalScale(engine::Vec3::One() * 0.94f);
        seq.Append(engine::Tweens::Scale(g->transform(), 1.04f, duration).SetEase(engine::Ease::OutQuad));
        seq.Join(engine::Tweens::FromTo<float>(self, base.a, 0.f, duration, [img, base](const float& a) {
                     // The picture is held by a Ref and looked up on each step, so the fade does
                     // nothing once it is gone.
                     if (auto* i = img.get()) i->color = {base.r, base.g, base.b, a};
                 }).SetEase(engine::Ease::InQuad));
    } else {
        // Without a glow the same time passes unseen, so the finishing event still comes, after
        // 0.5 seconds by default.
        seq.AppendInterval(duration);
    }
    seq.AppendCallback([this] {
        engine::Object::Destroy(&gameObject());
        EventCenter::Instance().EventTrigger(EventKey::ShowTableEffectFinished);
    });
    seq.SetLink(self);
}

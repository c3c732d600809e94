/*
 * Shows one number and drives its whole life with a single tween that lifts it, fades it and
 * finally destroys its object. Call Show once per object.
 */
#include "puzzle_battle/VorlakDamageText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle_battle/BattleLook.h"

QF_REGISTER_COMPONENT(VorlakDamageText);

void VorlakDamageText::Deserialize(engine::FieldReader& r) {
    r("rise", rise);
    r("lifetime", lifetime);
}

void VorlakDamageText::Show(const std::string& text, bool fromSkill, float pace) {
    engine::Text* label = gameObject().GetComponentInChildren<engine::Text>(true);
    if (label) {
        label->setText(text);
        label->color = fromSkill ? BattleLook::RewardGold : BattleLook::White;
    }
    // At pace 2 the 0.9 seconds become 0.45; a pace of zero or less counts as 1.
    const float life = lifetime / (pace > 0 ? pace : 1);
    engine::RectTransform& rt = engine::RectOf(gameObject());
    const engine::Vec2 start = rt.anchoredPosition();
    engine::GameObject* self = &gameObject();
    engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(self), 0.0f, 1.0f, life, [self, start, this, label](const float& t) {
        engine::RectOf(*self).setAnchoredPosition(engine::Vec2{start.x, start.y + rise * t});
        // Opaque for the first half of the eased progress, then fading evenly: 0.75 gives alpha
        // 0.5.
        if (label) label->color.a = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2;
    }).SetEase(engine::Ease::OutQuad).OnComplete([self] { engine::Object::Destroy(self); });
}

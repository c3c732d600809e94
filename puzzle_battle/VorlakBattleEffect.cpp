/*
 * Plays a one-shot scale-up when the component starts and destroys its own game object when the
 * tween completes.
 */
#include "puzzle_battle/VorlakBattleEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

QF_REGISTER_COMPONENT(VorlakBattleEffect);

void VorlakBattleEffect::Deserialize(engine::FieldReader& r) {
    r("lifetime", lifetime);
    r("grow", grow);
}

void VorlakBattleEffect::Start() {
    engine::GameObject* self = &gameObject();
    const engine::Vec3 base = transform().localScale();
    // The target is relative to the object's own scale, so a base of 2 with grow 1.5 ends at 3. A
    // lifetime of zero or less becomes 0.01 s.
    engine::Tweens::Scale(transform(), base * grow, lifetime > 0 ? lifetime : 0.01f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] { engine::Object::Destroy(self); });
}

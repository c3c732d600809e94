/*
 * Forwards animation clip events to the fighter that plays them. The unit reference comes from the
 * serialized field, or failing that from a parent, and the unit handlers do nothing when it is
 * empty. Strikes, their end and a hero's death go straight to the unit, while plain keys, soldier
 * attacks and camera shakes go out on the event bus. The enemy's death is a pair of events that
 * slows world time and then restores it.
 */
#include "puzzle_battle/VorlakAnimationEvent.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "puzzle_battle/VorlakFightUnitBase.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakAnimationEvent);
QF_ANIMATION_EVENT(VorlakAnimationEvent, AnimationStep);
QF_ANIMATION_EVENT(VorlakAnimationEvent, SoldierAttackAnimationStep);
QF_ANIMATION_EVENT(VorlakAnimationEvent, AttackOrSkillFinished);
QF_ANIMATION_EVENT(VorlakAnimationEvent, Damage);
QF_ANIMATION_EVENT(VorlakAnimationEvent, HeroDie);
QF_ANIMATION_EVENT(VorlakAnimationEvent, ShakeCamera);
QF_ANIMATION_EVENT(VorlakAnimationEvent, StartEnemyDie);
QF_ANIMATION_EVENT(VorlakAnimationEvent, EndEnemyDie);

void VorlakAnimationEvent::Deserialize(engine::FieldReader& r) { r("fightUnitController", fightUnitController); }

void VorlakAnimationEvent::Awake() {
    if (!fightUnitController) {
        if (auto* u = gameObject().GetComponentInParent<VorlakFightUnitBase>()) fightUnitController = engine::Ref<VorlakFightUnitBase>(u);
    }
}

void VorlakAnimationEvent::AnimationStep(const std::string& Key) {
    if (!Key.empty()) EventCenter::Instance().EventTrigger(std::string_view(Key));
}

void VorlakAnimationEvent::SoldierAttackAnimationStep() {
    if (auto* u = fightUnitController.get()) EventCenter::Instance().EventTrigger(EventKey::SoldierAttack, u->uid);
}

void VorlakAnimationEvent::AttackOrSkillFinished(float time) {
    if (auto* u = fightUnitController.get()) u->FinishAttackOrSkillAfter(time);
}

// The string parameter must begin with a digit or a minus sign to be read: "1" gives true, while
// "0", an empty string or "abc" gives false. An unreadable flag does not stop the damage, which is
// still dealt with the flag false.
void VorlakAnimationEvent::Damage(const engine::AnimationEvent& e) {
    int flag = 0;
    const std::string& s = e.stringParameter;
    const bool parsed = !s.empty() && std::from_chars(s.data(), s.data() + s.size(), flag).ec == std::errc{};
    if (auto* u = fightUnitController.get()) u->MakeTheDamage(e.floatParameter, e.intParameter, parsed && flag != 0);
}

void VorlakAnimationEvent::HeroDie() {
    if (auto* u = fightUnitController.get()) u->HeroDie();
}

void VorlakAnimationEvent::ShakeCamera(int shakeID) {
    EventCenter::Instance().EventTrigger(EventKey::CameraShake, net::quillfen::CameraShakeArgs{1, shakeID});
}

void VorlakAnimationEvent::StartEnemyDie() {
    auto* u = fightUnitController.get();
    if (!u || u->IsHero()) return;
    engine::World::Current().time().timeScale = 0.1f;
    EventCenter::Instance().EventTrigger(EventKey::CameraShake, net::quillfen::CameraShakeArgs{1, 4});
}

void VorlakAnimationEvent::EndEnemyDie() {
    auto* u = fightUnitController.get();
    if (!u || u->IsHero()) return;
    engine::World::Current().time().timeScale = 1;
}

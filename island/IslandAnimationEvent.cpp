/*
 * Passes calls from animation clips on to the event centre. A general step uses the clip's text as
 * the event key, while an attack step finds the unit behind the model and sends its uid.
 */
#include "island/IslandAnimationEvent.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "combat/IslandUnit.h"

QF_REGISTER_COMPONENT(IslandAnimationEvent);
QF_ANIMATION_EVENT(IslandAnimationEvent, AnimationStep);
QF_ANIMATION_EVENT(IslandAnimationEvent, SoldierAttackAnimationStep);

void IslandAnimationEvent::Deserialize(engine::FieldReader& reader) { reader("soldierController", soldierController); }

void IslandAnimationEvent::AnimationStep(const std::string& Key) {
    if (Key.empty()) return;
    net::quillfen::EventCenter::Instance().EventTrigger(std::string_view(Key));
}

void IslandAnimationEvent::SoldierAttackAnimationStep() {
    // The cast yields null both for an unset reference and for a component that is no IslandUnit;
    // either way no attack is reported.
    auto* unit = dynamic_cast<IslandUnit*>(soldierController.get());
    if (!unit) {
        engine::Log::Error("攻击动画事件找不到所属士兵: " + name());
        return;
    }
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::SoldierAttack, unit->UnitUid());
}

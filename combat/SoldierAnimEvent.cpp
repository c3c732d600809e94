/*
 * Passes the hit moment of an animation clip on as an event, which AttackingState answers with a
 * projectile.
 */
#include "combat/SoldierAnimEvent.h"

#include "combat/SolderControllerBase.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventCenter.h"

QF_REGISTER_COMPONENT(SoldierAnimEvent);
QF_ANIMATION_EVENT(SoldierAnimEvent, SoldierAttackAnimationStep);

void SoldierAnimEvent::SoldierAttackAnimationStep() {
    // The search starts at this object and climbs through the parents to the nearest unit; without
    // one nothing is sent.
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        if (auto* unit = t->gameObject().GetComponent<SolderControllerBase>()) {
            net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::SoldierAttack, unit->uid);
            return;
        }
    }
}

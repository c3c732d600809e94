#pragma once
// On a unit's model: turns the hit moment of its attack clip into "SoldierAttack" with the unit's
// number, so the machine can launch the visible projectile at that moment.
#include "engine/core/Component.h"

class SoldierAnimEvent : public engine::Component {
public:
    void SoldierAttackAnimationStep();
};

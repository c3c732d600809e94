#pragma once
// Turns the key moments of island-mode animation clips into bus events: clips call AnimationStep
// with the event's key ("IslandCompose", "ParachuteOpened", ...) and an attack clip calls
// SoldierAttackAnimationStep at the hit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IslandAnimationEvent : public engine::Component {
public:
    // The unit the model belongs to (a component implementing IslandUnit).
    engine::Ref<engine::Component> soldierController;

    void AnimationStep(const std::string& Key);
    void SoldierAttackAnimationStep();

    void Deserialize(engine::FieldReader& reader) override;
};

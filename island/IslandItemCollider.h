#pragma once
// Marks which side of a cell a wall collider stands on (template setting "side", 0 Left ... 4 Center).
#include "engine/core/Component.h"
#include "combat/IslandType.h"

class IslandItemCollider : public engine::Component {
public:
    IslandItemColliderType type = IslandItemColliderType::Center;

    void Deserialize(engine::FieldReader& reader) override;
};

/*
 * Registers the component and fills its side from the template field "side".
 */
#include "island/IslandItemCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

QF_REGISTER_COMPONENT(IslandItemCollider);

void IslandItemCollider::Deserialize(engine::FieldReader& reader) { reader("side", type); }

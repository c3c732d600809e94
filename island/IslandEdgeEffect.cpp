/*
 * Adds up frame time on each update and destroys its own game object once the sum reaches the
 * lifetime, which can be set from serialized data.
 */
#include "island/IslandEdgeEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(IslandEdgeEffect);

void IslandEdgeEffect::Deserialize(engine::FieldReader& reader) { reader("lifetime", lifetime); }

void IslandEdgeEffect::Update() {
    age_ += gameObject().world().time().deltaTime;
    if (age_ >= lifetime) engine::Object::Destroy(&gameObject());
}

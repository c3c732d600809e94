/*
 * Numbers objects from 1 upwards and forwards destruction to the current world, skipping null or
 * already doomed objects.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

Object::Object() {
    static uint64_t next = 1;
    id_ = next++;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyRequested_ || object->destroyed_) return;
    World::Current().Destroy(*object);
}

}  // namespace engine

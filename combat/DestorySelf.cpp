/*
 * Counts down a delay in a component routine, then destroys the object; a flag lets re-enabling
 * begin the count again. Start launches the wait, DestroyAfter ends it, and DestroyMySelf calls
 * the listeners before the object goes.
 */
#include "combat/DestorySelf.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

QF_REGISTER_COMPONENT(DestorySelf);

engine::Routine DestroyAfter(float seconds, DestorySelf* self) {
    co_await engine::WaitSeconds{seconds};
    // Cleared before the destruction, so a later OnEnable finds no wait to restart.
    self->waiting_ = false;
    self->DestroyMySelf();
}

void DestorySelf::Deserialize(engine::FieldReader& r) { r("delay", delay); }

void DestorySelf::Start() {
    if (delay > 0) DestoryMySelfDelay();
}

// A routine of this component: it stops with the object, so it never outlives it.
void DestorySelf::DestoryMySelfDelay() {
    waiting_ = true;
    StartRoutine(DestroyAfter(delay, this));
}

void DestorySelf::OnEnable() {
    // The whole delay runs again, not the remainder: a 2 s wait cut off at 1.5 s takes another 2
    // s.
    if (waiting_) DestoryMySelfDelay();
}

void DestorySelf::DestroyMySelf() {
    for (const auto& listener : beforeDestroy) listener(gameObject());
    engine::Object::Destroy(&gameObject());
}

void DestorySelf::DestroyMyParent() {
    if (auto* parent = transform().parent()) engine::Object::Destroy(&parent->gameObject());
}

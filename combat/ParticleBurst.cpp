/*
 * Reads the count from the data and emits it in Start; a missing emitter or a count of 0 or less
 * emits nothing.
 */
#include "combat/ParticleBurst.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

QF_REGISTER_COMPONENT(ParticleBurst);

void ParticleBurst::Deserialize(engine::FieldReader& r) { r("count", count); }

void ParticleBurst::Start() {
    if (auto* p = gameObject().GetComponent<engine::ParticleEmitter>(); p && count > 0) p->Emit(count);
}

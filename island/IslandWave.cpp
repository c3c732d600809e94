/*
 * Scales the rim each update by a sine of the world time, offset by the cell's position; height
 * stays at 1.
 */
#include "island/IslandWave.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(IslandWave);

void IslandWave::Deserialize(engine::FieldReader& reader) {
    reader("period", period);
    reader("amplitude", amplitude);
}

void IslandWave::Update() {
    // Guards the division below; the rim then keeps its last scale.
    if (period <= 0) return;
    const engine::Vec3 p = transform().position();
    const double phase = (p.x + p.z) * 0.35;
    // The sine is remapped to 0 ... 1, so the default amplitude swings the scale between 1 and
    // 1.08.
    const float s = 1.0f + amplitude * static_cast<float>(0.5 + 0.5 * std::sin(gameObject().world().time().time * 2 * engine::kPi / period + phase));
    transform().setLocalScale({s, 1, s});
}

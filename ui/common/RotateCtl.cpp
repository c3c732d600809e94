/*
 * Turns its object a little each frame about a local axis, by an angle that TurnFor derives from
 * the frame's length.
 */
#include "ui/common/RotateCtl.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(RotateCtl);

void RotateCtl::Deserialize(engine::FieldReader& r) {
    r("axis", axis);
    r("speed", speed);
    r("unscaled", unscaled);
}

void RotateCtl::Update() {
    const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // The negated test also rejects a NaN axis, and a zero axis would divide by zero below.
    if (!(len > 1e-6f) || !std::isfinite(speed)) return;
    if (!engine::World::HasCurrent()) return;
    const engine::Time& time = engine::World::Current().time();
    const float dt = unscaled ? time.unscaledDeltaTime : time.deltaTime;
    const engine::Vec3 unit{axis.x / len, axis.y / len, axis.z / len};
    auto& t = transform();
    // Multiplying on the right turns about the object's own axis; speed 2 over 1/30 s gives -4
    // degrees.
    t.setLocalRotation(t.localRotation() * engine::Quat::AngleAxis(TurnFor(speed, dt), unit));
}

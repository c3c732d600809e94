/*
 * Moves a projectile from start to end in steps and finishes it once. SetPos must come first: it
 * fixes the direction or arc and the flight time, and Step does nothing until then. Update feeds
 * Step the frame time; Step moves the object until it is close to the end or past it, and Arrive
 * then spawns the effect and destroys the object.
 */
#include "combat/BulletBase.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(BulletBase);
QF_REGISTER_COMPONENT(ParabolaBullet);
QF_REGISTER_COMPONENT(Soldier001Bullet);
QF_REGISTER_COMPONENT(LinearBullet);

using engine::Vec3;

BulletBase::BulletBase() { EnableUpdate(10); }

void BulletBase::Deserialize(engine::FieldReader& r) {
    r("bulletEffect", bulletEffect);
    r("speed", speed);
    r("hole", hole);
    r("bulletType", bulletType);
    r("height", height);
}

namespace {
// Points closer than 0.0001 give no usable direction, so the old rotation is kept.
void Face(engine::Transform& t, Vec3 from, Vec3 to) {
    if ((to - from).SqrLength() > 1e-8f) t.LookAt(to);
}
}  // namespace

void BulletBase::SetPos(Vec3 start, Vec3 end, engine::Action hited) {
    startPos = start;
    endPos = end;
    bulletHited = std::move(hited);
    transform().setPosition(start);
    flying_ = true;
    arrived_ = false;
    const float d = Vec3::Distance(end, start);
    const bool flies = d > 1e-4f && speed > 0 && std::isfinite(speed) && std::isfinite(d);
    if (!flies) {
        // Nothing to fly (or no usable speed): it lands at the next step.
        moveDir = {};
        bulletMoveTime = 0;
        path.Init(start, end, 0, 0);
        return;
    }
    if (bulletType == BulletType::Parabola) {
        // The arc rises for half the flight and falls for the other half, so h = |g| * half * half
        // / 2 gives the gravity. A distance of 20 at speed 20 makes half 0.5 s, and a height of 16
        // then gives -2 * 16 / 0.25 = -128.
        const float half = d / speed * 0.5f;
        const float h = height > 0 ? height : 0.01f;
        gravity = -2 * h / (half * half);
        path.Init(start, end, h, gravity);
        path.isClampStartEnd = true;
        Face(transform(), start, path.GetPosition(std::min(path.totalTime(), 1.0f / 60)));
        bulletMoveTime = 2 * half;
    } else {
        moveDir = (end - start) / d;
        Face(transform(), start, end);
        bulletMoveTime = d / speed;
    }
}

void BulletBase::Update() { Step(gameObject().world().time().deltaTime); }

void BulletBase::Step(float dt) {
    if (!flying_ || arrived_) return;
    if (bulletMoveTime <= 0) {
        transform().setPosition(endPos);
        Arrive();
        return;
    }
    if (bulletType == BulletType::Parabola) {
        path.setTime(path.time() + dt);
        const Vec3 p = path.position();
        transform().setPosition(p);
        Face(transform(), p, path.GetPosition(std::min(path.totalTime(), path.time() + dt)));
        if (path.time() >= path.totalTime() || Vec3::Distance(p, endPos) < hole) Arrive();
    } else {
        const Vec3 p = transform().position();
        // Negative once the bullet is beyond the end: flying from 0 to 10, at 10.2 it is 10 * -0.2
        // = -2. Without this test a fast bullet could step over the hole radius and fly on.
        const bool passed = Vec3::Dot(endPos - startPos, endPos - p) < 0;
        if (passed || Vec3::Distance(p, endPos) < hole) {
            Arrive();
            return;
        }
        transform().setPosition(p + moveDir * speed * dt);
    }
}

void BulletBase::Arrive() {
    arrived_ = true;
    flying_ = false;
    if (!bulletEffect.empty()) {
        if (auto* fx = engine::Instantiate(bulletEffect, transform().parent())) fx->transform().setPosition(endPos);
    }
    engine::Object::Destroy(&gameObject());
    if (bulletType == BulletType::Parabola && bulletHited) bulletHited();
}

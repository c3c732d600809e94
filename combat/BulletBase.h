#pragma once
// A visible projectile: flies from startPos to endPos, straight or on an arc, then leaves its hit
// effect and goes. The damage is dealt by the attacker's timer, so this is decoration only.
#include <functional>
#include <string>

#include "combat/ParabolaPath.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

enum class BulletType : int32_t { Linear = 0, Parabola = 1 };

class BulletBase : public engine::Component {
public:
    BulletBase();

    engine::Vec3 startPos, endPos, moveDir;
    std::string bulletEffect;  // template of the hit effect; empty: none
    float speed = 20;
    float hole = 0.02f;
    BulletType bulletType = BulletType::Linear;
    float height = 16;
    float gravity = -9.8f;
    ParabolaPath path;
    engine::Action bulletHited;  // called when an arc flight arrives
    float bulletMoveTime = 0;

    // Starts a flight. A flight of no length, or at a speed of 0 or less, arrives on the next step.
    void SetPos(engine::Vec3 start, engine::Vec3 end, engine::Action hited = {});
    float GetBulletMoveTime() const { return bulletMoveTime; }
    // One step of the flight (what Update does with the frame's time).
    void Step(float dt);
    bool arrived() const { return arrived_; }

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Update() override;

private:
    void Arrive();
    bool flying_ = false;
    bool arrived_ = false;
};

// The named projectile kinds of the templates; they add nothing to the base.
class ParabolaBullet : public BulletBase {};
class Soldier001Bullet : public BulletBase {};
// A projectile that stays where it is put: no flight of its own.
class LinearBullet : public BulletBase {
public:
    LinearBullet() { DisableUpdate(); }

protected:
    void Update() override {}
};

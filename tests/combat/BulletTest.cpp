// Projectiles: the arc's numbers, straight flights that overshoot, flights of no length or speed,
// the speed cache, and projectiles flying at units that move.
#include <cmath>
#include <limits>

#include "combat/BulletBase.h"
#include "combat/BulletFactory.h"
#include "combat/ParabolaPath.h"
#include "engine/core/Log.h"
#include "tests/combat/CombatFixture.h"

namespace {

using engine::Vec3;

// The height is measured from the end points: starting at y 1 with height 16, the top is at y 17,
// halfway along at x 5. Equal end heights also make the rise and the fall last equally long.
TEST(ParabolaPath, AnArcBetweenEqualHeightsPeaksAboveThemAndLandsExactly) {
    ParabolaPath p({0, 1, 0}, {10, 1, 0}, 16, -9.8f);
    EXPECT_NEAR(p.top().y, 17, 1e-3);
    EXPECT_NEAR(p.top().x, 5, 1e-3);
    EXPECT_FLOAT_EQ(p.upTime(), p.downTime());
    EXPECT_EQ(p.GetPosition(0), (Vec3{0, 1, 0}));
    EXPECT_EQ(p.GetPosition(p.totalTime()), (Vec3{10, 1, 0}));
    // With clamping on, a time 5 seconds past the end still gives the end point.
    p.isClampStartEnd = true;
    p.setTime(p.totalTime() + 5);
    EXPECT_EQ(p.position(), (Vec3{10, 1, 0}));
    // Degenerate arcs take no time instead of producing NaN.
    for (float g : {0.0f, 1.0f, -std::numeric_limits<float>::infinity()}) {
        ParabolaPath flat({0, 0, 0}, {4, 0, 0}, 16, g);
        EXPECT_EQ(flat.totalTime(), 0.0f) << g;
        EXPECT_TRUE(std::isfinite(flat.GetPosition(0.5f).x)) << g;
    }
}

class BulletTest : public qftest::CombatTest {
protected:
    // Only the type and speed are set here; the flight begins when a test calls SetPos.
    BulletBase& Bullet(BulletType type, float speed) {
        auto& go = engine::GameObject::Create("bullet");
        auto& b = go.AddComponent<BulletBase>();
        b.bulletType = type;
        b.speed = speed;
        return b;
    }
};

TEST_F(BulletTest, AnArcFlightTakesDistanceOverSpeedAndArrivesOnTheEndPoint) {
    bool hit = false;
    auto& b = Bullet(BulletType::Parabola, 10);
    // Arrival destroys the object, so the test watches it through this reference and must not use
    // `b` after the landing.
    engine::Ref<engine::GameObject> go(&b.gameObject());
    b.SetPos({0, 0, 0}, {20, 0, 0}, engine::Action::Anonymous([&] { hit = true; }));
    // 20 units at 10 units a second take 2 seconds.
    EXPECT_NEAR(b.GetBulletMoveTime(), 2.0, 1e-4);
    EXPECT_NEAR(b.path.top().y, 16, 1e-3);
    StepSeconds(1.0);
    EXPECT_NEAR(b.transform().position().x, 10, 0.3);
    EXPECT_GT(b.transform().position().y, 15);
    // Brings the total to 2.1 seconds, just past the flight's 2.
    StepSeconds(1.1);
    EXPECT_TRUE(hit);
    EXPECT_FALSE(go);
}

// At speed 50 a step of 0.04 seconds covers 2 units, beyond the end at 1.5. The bullet is left at
// 2.0 for that step, and arrival is noticed only on the following one.
TEST_F(BulletTest, AStraightFlightThatOvershootsArrivesOnTheNextStep) {
    auto& b = Bullet(BulletType::Linear, 50);
    engine::Ref<engine::GameObject> go(&b.gameObject());
    b.SetPos({0, 0, 0}, {1.5f, 0, 0});
    b.Step(0.04f);  // 2 units: past the end
    EXPECT_FLOAT_EQ(b.transform().position().x, 2.0f);
    EXPECT_FALSE(b.arrived());
    b.Step(0.04f);
    EXPECT_TRUE(b.arrived());
    // A world frame has to pass before the reference reads as empty.
    Step();
    EXPECT_FALSE(go);
}

TEST_F(BulletTest, AFlightOfNoLengthOrSpeedLandsAtTheNextStep) {
    // In turn: no distance, no speed, and a negative speed. Dividing distance by speed would give
    // zero, infinity or a negative time, yet each must count as a flight of 0 seconds.
    const struct { float speed; Vec3 end; } cases[] = {{10, {0, 0, 0}}, {0, {5, 0, 0}}, {-3, {5, 0, 0}}};
    for (const auto& c : cases) {
        for (BulletType type : {BulletType::Linear, BulletType::Parabola}) {
            auto& b = Bullet(type, c.speed);
            b.SetPos({0, 0, 0}, c.end);
            EXPECT_EQ(b.GetBulletMoveTime(), 0.0f);
            b.Step(1.0f / 60);
            EXPECT_TRUE(b.arrived()) << c.speed;
            EXPECT_EQ(b.transform().position(), c.end);
        }
    }
}

TEST_F(BulletTest, SpeedsAreReadOnceAndUnknownNamesCountAsInstant) {
    engine::LogCapture log;
    auto& f = BulletFactory::Instance();
    EXPECT_FLOAT_EQ(f.BulletMoveSpeed("gunBullet"), 28);
    EXPECT_EQ(f.bulletSpeeds.count("gunBullet"), 1u);
    // A value unlike the real 28 proves that the second call reads the cache instead of loading
    // again.
    f.bulletSpeeds["gunBullet"] = 99;  // the cache answers from now on
    EXPECT_FLOAT_EQ(f.BulletMoveSpeed("gunBullet"), 99);
    // The factory is a shared instance, so the altered speed is removed again.
    f.bulletSpeeds.erase("gunBullet");
    // The largest float as speed makes the flight time practically zero.
    EXPECT_EQ(f.BulletMoveSpeed("nope"), std::numeric_limits<float>::max());
    EXPECT_EQ(f.CreateBullet("nope", {}, {1, 0, 0}, nullptr), nullptr);
    EXPECT_EQ(f.CreateBullet("", {}, {1, 0, 0}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("子弹的名字错误：nope"));
}

// Follows a shot from launch to damage. The attack event is raised by hand with the soldier's uid,
// so the launch does not wait for an animation.
TEST_F(BulletTest, ProjectilesLaunchAtTheBlowsMomentAndLeaveTheirHitEffect) {
    auto& soldier = Unit(true, {0, 0, 0}, {.attack = 10, .attackSpeed = 100, .attackDistance = 9, .bullet = "shell"});
    auto& monster = Unit(false, {7, 0, 0}, {.hp = 100, .attack = 0, .moveSpeed = 0});
    auto muzzle = &engine::GameObject::Create("muzzle", &soldier.transform());
    auto hitPoint = &engine::GameObject::Create("hit", &monster.transform());
    // One unit above the monster at (7, 0, 0), which makes the expected aim point (7, 1, 0).
    hitPoint->transform().setLocalPosition({0, 1, 0});
    soldier.attackEffect = muzzle;
    monster.hitEffect = hitPoint;
    soldier.soldierFSM->targetControllerBase = &monster;
    Step();
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::SoldierAttack, soldier.uid);
    // The shell is looked up among the soldier's children, so this also relies on it being created
    // beneath him.
    auto* shell = soldier.gameObject().GetComponentInChildren<BulletBase>();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->endPos, (Vec3{7, 1, 0}));
    // The target walks off meanwhile: the shell lands where it was aimed, the damage on the unit.
    monster.transform().setPosition({5, 0, 4});
    StepSeconds(1.0);
    EXPECT_EQ(soldier.gameObject().GetComponentInChildren<BulletBase>(), nullptr);
    // Attack 10 against defence 0 takes 100 down to 90, although the monster has left the landing
    // point.
    EXPECT_FLOAT_EQ(monster.hp, 90);
    EXPECT_NE(engine::GameObject::Find("shellBlast(Clone)"), nullptr);
}

}  // namespace

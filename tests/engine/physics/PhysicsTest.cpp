#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr int kGround = 8, kCar = 9, kTouchPlan = 10;

std::vector<std::string> gContacts;

class ContactProbe : public Component {
public:
    void OnTriggerEnter(Collider& other) override { gContacts.push_back(gameObject().name() + "+" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { gContacts.push_back(gameObject().name() + "-" + other.gameObject().name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gContacts.clear();
        Layers::Define(kGround, "Ground");
        Layers::Define(kCar, "Car");
        Layers::Define(kTouchPlan, "TouchPlan");
    }
    BoxCollider& Box(const char* name, Vec3 pos, int layer, Vec3 size = {1, 1, 1}) {
        auto& go = GameObject::Create(name);
        go.transform().setPosition(pos);
        go.setLayer(layer);
        auto& c = go.AddComponent<BoxCollider>();
        c.size = size;
        return c;
    }
    PhysicsSystem& physics() { return PhysicsSystem::Of(tw.world); }
    qftest::TestWorld tw;
};

TEST_F(PhysicsTest, NearestHitRespectsTheLayerMask) {
    Box("car", {0, 0, 0}, kCar, {2, 0.2f, 2});
    Box("block", {0, 3, 0}, kGround);
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    auto hit = physics().Raycast(down, 100, Layers::GetMask({"Car"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "car");
    EXPECT_NEAR(hit->distance, 9.9f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.1f, 1e-4f);
    hit = physics().Raycast(down, 100, Layers::GetMask({"Ground", "Car"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform()->gameObject().name(), "block");
    EXPECT_FALSE(physics().Raycast(down, 100, Layers::GetMask({"TouchPlan"})));
    EXPECT_FALSE(physics().Raycast(down, 5, Layers::GetMask({"Car"})));  // too short
    // Disabled colliders and inactive objects are not there.
    hit = physics().Raycast(down, 100, Layers::kAll);
    hit->collider->setEnabled(false);
    EXPECT_EQ(physics().Raycast(down, 100, Layers::kAll)->collider->gameObject().name(), "car");
}

TEST_F(PhysicsTest, AllHitsInDistanceOrderSkippingTheColliderTheRayStartsIn) {
    // The puzzle's release cast: from a dragged cell's own collider down through the board.
    auto& own = Box("ownCell", {0, 5, 0}, kGround);
    Box("boardCell", {0, 0, 0}, kCar);
    Box("otherBlock", {0, 2, 0}, kGround);
    const Ray down{own.transform().position(), {0, -1, 0}};
    auto hits = physics().RaycastAll(down, 100, Layers::GetMask({"Ground", "Car"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "otherBlock");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "boardCell");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    QueryOptions withStart;
    withStart.ignoreStartInside = false;
    hits = physics().RaycastAll(down, 100, Layers::GetMask({"Ground", "Car"}), withStart);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "ownCell");
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
}

TEST_F(PhysicsTest, ShapesFollowTransformsScaleAndParents) {
    auto& parent = GameObject::Create("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = GameObject::Create("ball", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    auto& s = child.AddComponent<SphereCollider>();
    s.radius = 0.5f;
    auto hit = physics().Raycast({{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 11, 1e-4f);  // centre at 12, radius 1 after scaling
    // Layer "Ignore Raycast" is left out by default.
    child.setLayer(2);
    EXPECT_FALSE(physics().Raycast({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(physics().Raycast({{0, 0, 0}, {1, 0, 0}}, 100, Layers::kAll));
    // Triggers can be skipped.
    s.isTrigger = true;
    QueryOptions noTriggers;
    noTriggers.hitTriggers = false;
    EXPECT_FALSE(physics().Raycast({{0, 0, 0}, {1, 0, 0}}, 100, Layers::kAll, noTriggers));
}

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsOnce) {
    auto& zone = Box("zone", {0, 0, 0}, 0, {2, 2, 2});
    zone.isTrigger = true;
    zone.gameObject().AddComponent<ContactProbe>();
    auto& mover = Box("mover", {5, 0, 0}, 0);
    mover.gameObject().AddComponent<ContactProbe>();
    tw.Step(1);
    EXPECT_TRUE(gContacts.empty());
    mover.transform().setPosition({1.2f, 0, 0});
    tw.Step(3);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"zone+mover", "mover+zone"}));
    mover.transform().setPosition({5, 0, 0});
    tw.Step(2);
    EXPECT_EQ(gContacts.size(), 4u);
    EXPECT_EQ(gContacts[2], "zone-mover");
    // Back in, then destroyed: the zone hears that it left.
    mover.transform().setPosition({0, 0, 0});
    tw.Step(1);
    gContacts.clear();
    Object::Destroy(mover.gameObject());
    tw.Step(2);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"zone-mover"}));
    // Two solid colliders do not report anything.
    gContacts.clear();
    auto& a = Box("a", {20, 0, 0}, 0);
    a.gameObject().AddComponent<ContactProbe>();
    Box("b", {20.5f, 0, 0}, 0);
    tw.Step(2);
    EXPECT_TRUE(gContacts.empty());
}

TEST(Layers, NamesAndMasks) {
    Layers::Define(12, "Island");
    EXPECT_EQ(Layers::NameToLayer("Island"), 12);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::GetMask({"Island", "UI"}), (1u << 12) | (1u << 5));
    EXPECT_EQ(Layers::GetMask({"Nope"}), 0u);
    EXPECT_FALSE(Layers::Define(40, "Far"));
    EXPECT_FALSE(Layers::InMask(-1, Layers::kAll));
}

}  // namespace
}  // namespace engine

/*
 * Checks ray queries and trigger callbacks of PhysicsSystem on game objects in a TestWorld, then
 * layer names and masks. Tests place colliders, move or destroy them, and call Step to let
 * contacts be found; ContactProbe records each callback in the shared list gContacts, which has to
 * be cleared before a new stretch is judged. The random scenes use the same list to compare two
 * ways of finding contacts, played from equal seeds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr int kGround = 8, kCar = 9, kTouchPlan = 10;

// Entries stand in callback order, as receiver, then + for enter or - for exit, then the other
// object. It is global because the probes are created by AddComponent and know nothing of the
// running test.
std::vector<std::string> gContacts;

// When both objects of a pair carry a probe, one contact leaves two entries, one from each side.
class ContactProbe : public Component {
public:
    void OnTriggerEnter(Collider& other) override { gContacts.push_back(gameObject().name() + "+" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { gContacts.push_back(gameObject().name() + "-" + other.gameObject().name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list outlives a single test, so entries of an earlier one would otherwise be counted
        // here.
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
        // This is the full edge length, unlike the half sizes of OrientedBox: a height of 0.2 at y
        // = 0 puts the top at 0.1.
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
    // From y = 10 down to the car's top at 0.1 is 9.9. The block in between is nearer but not in
    // the mask.
    EXPECT_NEAR(hit->distance, 9.9f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.1f, 1e-4f);
    hit = physics().Raycast(down, 100, Layers::GetMask({"Ground", "Car"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform()->gameObject().name(), "block");
    EXPECT_FALSE(physics().Raycast(down, 100, Layers::GetMask({"TouchPlan"})));
    EXPECT_FALSE(physics().Raycast(down, 5, Layers::GetMask({"Car"})));  // too short
    // Disabled colliders and inactive objects are not there.
    hit = physics().Raycast(down, 100, Layers::kAll);
    // The nearest hit is the block; once it is off, the same ray reaches the car. No Step comes
    // between, so queries see the change at once.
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
    // The ray starts at the centre of "ownCell", which is left out by default. The others follow
    // by distance: the top of "otherBlock" at 2.5 is 2.5 away, the top of "boardCell" at 0.5 is
    // 4.5 away.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "otherBlock");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "boardCell");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    QueryOptions withStart;
    // Now the collider around the start counts too and comes first, at distance 0.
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
    // The parent's scale acts on both the child's offset and its radius: the centre is at 10 + 2 *
    // 1 = 12 and the radius is 0.5 * 2 = 1.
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
    // Only the zone is a trigger, yet both probes are called: one trigger in the pair is enough.
    zone.isTrigger = true;
    zone.gameObject().AddComponent<ContactProbe>();
    auto& mover = Box("mover", {5, 0, 0}, 0);
    mover.gameObject().AddComponent<ContactProbe>();
    tw.Step(1);
    EXPECT_TRUE(gContacts.empty());
    // The zone ends at x = 1 and the mover, one unit wide, now begins at 0.7, so they overlap.
    mover.transform().setPosition({1.2f, 0, 0});
    tw.Step(3);
    // Three steps have passed with one entry from each side: enter is reported when the overlap
    // begins, not on each frame it lasts.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"zone+mover", "mover+zone"}));
    mover.transform().setPosition({5, 0, 0});
    tw.Step(2);
    EXPECT_EQ(gContacts.size(), 4u);
    EXPECT_EQ(gContacts[2], "zone-mover");
    // Back in, then destroyed: the zone hears that it left.
    mover.transform().setPosition({0, 0, 0});
    tw.Step(1);
    // Drops the enter entries of the last step so that only the effect of the destruction is left.
    gContacts.clear();
    Object::Destroy(mover.gameObject());
    tw.Step(2);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"zone-mover"}));
    // Two solid colliders do not report anything.
    gContacts.clear();
    // This box ends at 20.5 and the next begins at 20, so they do overlap; the list stays empty
    // because neither is a trigger.
    auto& a = Box("a", {20, 0, 0}, 0);
    a.gameObject().AddComponent<ContactProbe>();
    Box("b", {20.5f, 0, 0}, 0);
    tw.Step(2);
    EXPECT_TRUE(gContacts.empty());
}

// Random scenes played twice, with the sweep and with the plain all-pairs pass: the same callbacks
// in the same order, frame by frame. Shapes are rotated, scaled, parented, share objects, touch
// exactly, turn off and get destroyed, so the sweep's bounds are tried where they are tight.
std::vector<std::string> PlayRandomScene(unsigned seed, bool broadPhase) {
    gContacts.clear();
    qftest::TestWorld tw;
    PhysicsSystem::Of(tw.world).setBroadPhase(broadPhase);
    // Both plays of a seed must draw the same numbers in the same order, so no draw may depend on
    // broadPhase. The draws inside braces are in a fixed order too, since C++ evaluates a braced
    // list from left to right.
    std::mt19937 rng(seed);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // References to destroyed objects give null, so the frame loop tests get() before use. While
    // the scene is being built nothing is destroyed, and no test is needed.
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < 60; ++i) {
        // About one object in five hangs under another. The parent comes from those already made,
        // so no cycle can arise, and the first object has none.
        Transform* parent =
            !objects.empty() && pick(5) == 0 ? &objects[pick(static_cast<int>(objects.size()))]->transform() : nullptr;
        auto& go = GameObject::Create("o" + std::to_string(i), parent);
        go.AddComponent<ContactProbe>();
        // Whole-unit positions and sizes make faces meet exactly now and then.
        go.transform().setLocalPosition({static_cast<float>(pick(9)) - 4, static_cast<float>(pick(5)) - 2, uni(-1, 1)});
        if (pick(3) == 0) go.transform().setLocalEulerAngles({uni(0, 90), uni(0, 90), uni(0, 90)});
        // The last range reaches below zero, so some shapes are mirrored along z.
        if (pick(4) == 0) go.transform().setLocalScale({uni(0.5f, 2), uni(0.5f, 2), uni(-2, 2)});
        // One shape too big for any bounds.
        if (i == 7) go.transform().setLocalScale({std::numeric_limits<float>::infinity(), 1, 1});
        // The comparison adds 0 or 1: about one object in four carries two colliders.
        for (int k = 0, n = 1 + (pick(4) == 0); k < n; ++k) {
            Collider* c;
            if (pick(3) == 0) {
                auto& s = go.AddComponent<SphereCollider>();
                s.radius = uni(0.2f, 1.5f);
                c = &s;
            } else {
                auto& b = go.AddComponent<BoxCollider>();
                b.size = {static_cast<float>(1 + pick(2)), uni(0.5f, 2), 1};
                c = &b;
            }
            c->center = {pick(2) ? 0.0f : uni(-0.5f, 0.5f), 0, 0};
            c->isTrigger = pick(3) == 0;
            colliders.emplace_back(c);
        }
        objects.emplace_back(&go);
    }
    std::vector<std::string> log;
    for (int frame = 0; frame < 40; ++frame) {
        for (int m = 0; m < 8; ++m) {
            GameObject* go = objects[pick(static_cast<int>(objects.size()))].get();
            if (!go) continue;
            go->transform().setLocalPosition(go->transform().localPosition() + Vec3{uni(-1, 1), uni(-0.5f, 0.5f), 0});
        }
        // Flips the state, so a collider turned off in one frame may come back in a later one.
        if (Collider* c = colliders[pick(static_cast<int>(colliders.size()))].get()) c->setEnabled(!c->enabled());
        // True in frames 9, 19, 29 and 39. The draw may fall on an object that is already gone,
        // and then nothing is destroyed.
        if (frame % 10 == 9) {
            if (GameObject* victim = objects[pick(static_cast<int>(objects.size()))].get()) Object::Destroy(*victim);
        }
        tw.Step(1);
        // The marker goes in even when a frame had no callbacks, so a contact reported one frame
        // late changes the log although the order of callbacks stays the same.
        log.push_back("frame " + std::to_string(frame));
        log.insert(log.end(), gContacts.begin(), gContacts.end());
        gContacts.clear();
    }
    return log;
}

TEST(PhysicsContactSweep, FindsTheSameContactsInTheSameOrderAsTestingEveryPair) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto plain = PlayRandomScene(seed, false);
        const auto swept = PlayRandomScene(seed, true);
        // Forty entries are the frame markers, so more than 60 means over 20 callbacks. Without
        // this, two scenes with no contacts would count as agreement.
        EXPECT_GT(plain.size(), 40u + 20u);  // the scenes do make contacts
        EXPECT_EQ(swept, plain);
    }
}

TEST(Layers, NamesAndMasks) {
    Layers::Define(12, "Island");
    EXPECT_EQ(Layers::NameToLayer("Island"), 12);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    // A mask has one bit per layer: 4096 for layer 12 and 32 for layer 5. An unknown name adds no
    // bit, as the next check shows.
    EXPECT_EQ(Layers::GetMask({"Island", "UI"}), (1u << 12) | (1u << 5));
    EXPECT_EQ(Layers::GetMask({"Nope"}), 0u);
    EXPECT_FALSE(Layers::Define(40, "Far"));
    // -1 is what NameToLayer gives for an unknown name, and it must not match even the full mask.
    // Shifting by a negative count is undefined in C++, so the range has to be checked before any
    // shift.
    EXPECT_FALSE(Layers::InMask(-1, Layers::kAll));
}

}  // namespace
}  // namespace engine

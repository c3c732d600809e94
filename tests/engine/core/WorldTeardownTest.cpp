// Destruction, scene switches and world lifetimes in the orders that once left freed objects
// reachable (each case ran into a use-after-free or a zombie before).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::filesystem::path TeardownFixtures() { return qftest::SourceDir() / "tests/engine/core/fixtures"; }

class PlainComponent : public Component {
public:
    bool destroyed = false;

protected:
    void OnDestroy() override { destroyed = true; }
};

// Adds to its own dying object and to its dying parent from OnDestroy.
class Clinger : public Component {
public:
    Ref<PlainComponent> added;
    Ref<GameObject> sibling;

protected:
    void OnDestroy() override {
        added = Ref<PlainComponent>(&gameObject().AddComponent<PlainComponent>());
        if (Transform* parent = transform().parent()) {
            auto& go = gameObject().world().CreateObject("late", parent);
            go.AddComponent<PlainComponent>();
            sibling = Ref<GameObject>(&go);
        }
    }
};

TEST(WorldTeardownTest, WhatOnDestroyAddsToADyingTreeGoesWithIt) {
    qftest::TestWorld t;
    auto& parent = t.world.CreateObject("parent");
    auto& child = t.world.CreateObject("child", &parent.transform());
    auto& clinger = child.AddComponent<Clinger>();
    t.Step();
    Ref<Clinger> watched(&clinger);
    Object::Destroy(parent);
    t.Step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(t.world.liveComponentCount(), 0u);
    EXPECT_FALSE(t.world.Find("late"));
    t.Step(2);  // the freed objects must no longer be in the world's lists
}

// -1 not run yet, 0 ran after the host was freed, 1 ran while the host was still there.
int g_localEnd = -1;

struct LocalTouchingHost {
    Component* host;
    std::weak_ptr<const void> life;
    ~LocalTouchingHost() {
        if (!host) return;
        g_localEnd = life.expired() ? 0 : 1;
        if (g_localEnd == 1) (void)host->name();
    }
};

class Waiter : public Component {
public:
    Routine Wait() {
        LocalTouchingHost local{this, LifeToken()};
        co_await WaitSeconds{100};
    }
};

TEST(WorldTeardownTest, SceneChangeEndsRoutineFramesBeforeTheirHostGoes) {
    qftest::TestWorld t(TeardownFixtures());
    auto& w = t.world.CreateObject("host").AddComponent<Waiter>();
    t.Step();
    g_localEnd = -1;
    w.StartRoutine(w.Wait());
    ASSERT_TRUE(t.world.LoadSceneImmediate("Next"));
    EXPECT_EQ(g_localEnd, 1);
    t.Step();
    EXPECT_EQ(g_localEnd, 1);
}

// Starts more scene loads (enough to grow the list of loads) from Awake, while the world is switching to this one.
class TestLoadOnAwake : public Component {
public:
    std::vector<std::string> scenes;
    void Deserialize(FieldReader& r) override { r("scenes", scenes); }

protected:
    void Awake() override {
        for (const auto& s : scenes) gameObject().world().LoadSceneAsync(s);
    }
};
QF_REGISTER_COMPONENT(TestLoadOnAwake);

TEST(WorldTeardownTest, ALoadStartedByTheNewSceneSurvivesTheSwitch) {
    qftest::TestWorld t(TeardownFixtures());
    auto op = t.world.LoadSceneAsync("Chain");
    for (int i = 0; i < 4 && !op->isDone(); ++i) t.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(t.world.Find("Starter"));
    t.Step(4);
    EXPECT_TRUE(t.world.Find("NextRoot"));
}

TEST(WorldTeardownTest, AChildTakenFromADyingParentStillGoes) {
    qftest::TestWorld t;
    auto& parent = t.world.CreateObject("parent");
    auto& child = t.world.CreateObject("child", &parent.transform());
    Ref<PlainComponent> plain(&child.AddComponent<PlainComponent>());
    Ref<GameObject> childRef(&child);
    t.Step();
    Object::Destroy(parent);
    child.transform().SetParent(nullptr);
    t.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(t.world.Find("child"));
    t.Step();
}

TEST(WorldTeardownTest, FindByIdWithoutAWalk) {
    qftest::TestWorld t;
    auto& a = t.world.CreateObject("a");
    auto& b = t.world.CreateObject("b", &a.transform());
    const uint64_t idB = b.instanceId();
    EXPECT_EQ(t.world.FindById(idB), &b);
    EXPECT_EQ(t.world.FindById(a.instanceId()), &a);
    Object::Destroy(a);
    t.Step();
    EXPECT_EQ(t.world.FindById(idB), nullptr);
}

TEST(WorldTeardownTest, CurrentWorldSurvivesOutOfOrderDestruction) {
    World base;
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    EXPECT_EQ(&World::Current(), second.get());
    first.reset();
    EXPECT_EQ(&World::Current(), second.get());
    second.reset();
    EXPECT_EQ(&World::Current(), &base);
}

}  // namespace

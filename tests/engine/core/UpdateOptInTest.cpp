// Per-frame updates reach the components that declare Update or LateUpdate (at order 0 unless
// they ask for another) and never the others, in (order, registration) order, however and
// whenever they asked; one that opts out stays out.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> g_ticks;

enum class AskIn { OptOut, Default, Constructor, Awake, Start };

class Ticker : public Component {
public:
    explicit Ticker(std::string tag, AskIn when = AskIn::Constructor, int order = 0)
        : tag_(std::move(tag)), when_(when), order_(order) {
        if (when_ == AskIn::Constructor) EnableUpdate(order_);
        if (when_ == AskIn::OptOut) DisableUpdate();
    }
    void Ask(int order) { EnableUpdate(order); }
    void Stop() { DisableUpdate(); }
    int updates = 0;
    int lateUpdates = 0;
    // Made in this one's Update: it must not tick before its own Start.
    std::vector<Ref<GameObject>> spawned;
    bool spawnOnUpdate = false;

protected:
    void Awake() override {
        if (when_ == AskIn::Awake) EnableUpdate(order_);
    }
    void Start() override {
        if (when_ == AskIn::Start) EnableUpdate(order_);
    }
    void Update() override {
        ++updates;
        g_ticks.push_back(tag_);
        if (spawnOnUpdate) {
            spawnOnUpdate = false;
            auto& go = gameObject().world().CreateObject("spawned");
            go.AddComponent<Ticker>("spawned");
            spawned.emplace_back(&go);
        }
    }
    void LateUpdate() override { ++lateUpdates; }

private:
    std::string tag_;
    AskIn when_;
    int order_;
};

TEST(UpdateOptInTest, OnlyOptedInComponentsTickInOrderThenRegistration) {
    qftest::TestWorld t;
    g_ticks.clear();
    auto& a = t.world.CreateObject("a").AddComponent<Ticker>("late", AskIn::Constructor, 5);
    auto& idle = t.world.CreateObject("idle").AddComponent<Ticker>("idle", AskIn::OptOut);
    t.world.CreateObject("b").AddComponent<Ticker>("awake", AskIn::Awake, -1);
    t.world.CreateObject("c").AddComponent<Ticker>("first0");
    t.world.CreateObject("d").AddComponent<Ticker>("second0");
    // Asked for before its object is active: picks up when woken.
    auto& hidden = t.world.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Ticker>("hidden", AskIn::Awake, 1);
    t.Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"awake", "first0", "second0", "late"}));
    EXPECT_EQ(idle.updates, 0);
    EXPECT_EQ(a.lateUpdates, 1);

    g_ticks.clear();
    hidden.SetActive(true);
    t.Step(2);  // woken and started on the first, ticking from it on
    EXPECT_EQ(std::count(g_ticks.begin(), g_ticks.end(), "hidden"), 2);

    // Asking late, changing the order and withdrawing all take effect from the next frame.
    g_ticks.clear();
    idle.Ask(-10);
    a.Ask(-5);
    t.world.Find("c")->GetComponent<Ticker>()->Stop();
    t.Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"idle", "late", "awake", "second0", "hidden"}));
    EXPECT_EQ(t.world.tickingComponentCount(), 5u);
}

TEST(UpdateOptInTest, ComponentsMadeOrDestroyedDuringThePassAreSafe) {
    qftest::TestWorld t;
    g_ticks.clear();
    auto& maker = t.world.CreateObject("maker").AddComponent<Ticker>("maker");
    auto& victim = t.world.CreateObject("victim").AddComponent<Ticker>("victim", AskIn::Start);
    t.Step();
    maker.spawnOnUpdate = true;
    Object::Destroy(victim.gameObject());
    t.Step();
    ASSERT_EQ(maker.spawned.size(), 1u);
    auto* spawned = maker.spawned[0]->GetComponent<Ticker>();
    EXPECT_EQ(spawned->updates, 0);  // starts next frame
    t.Step();
    EXPECT_EQ(spawned->updates, 1);
    EXPECT_EQ(t.world.tickingComponentCount(), 2u);
}

TEST(UpdateOptInTest, LeavingAndComingBackUnderTheSameOrderLeavesNoStaleEntry) {
    qftest::TestWorld t;
    auto& a = t.world.CreateObject("a").AddComponent<Ticker>("a");
    t.world.CreateObject("b").AddComponent<Ticker>("b");
    t.Step();
    // Out, in and out again between passes: the entry that counts is the last one.
    a.Stop();
    a.Ask(0);
    a.Stop();
    EXPECT_EQ(t.world.tickingComponentCount(), 1u);
    t.Step();
    EXPECT_EQ(a.updates, 1);
    a.Ask(0);
    t.Step();
    EXPECT_EQ(a.updates, 2);
    a.Stop();
    a.Ask(0);
    Object::Destroy(a.gameObject());
    t.Step(2);  // a freed component left in the list would be called here
    EXPECT_EQ(t.world.tickingComponentCount(), 1u);
}

// Holds state only: declares no per-frame hook.
class Cell : public Component {
public:
    int value = 0;
};
class CellVariant : public Cell {};

// Written as components were before ticking became opt-in: overrides, never asks.
class Legacy : public Component {
public:
    int updates = 0;

protected:
    void Update() override { g_ticks.push_back("legacy"); ++updates; }
};
class LegacyChild : public Legacy {};
class LateOnly : public Component {
public:
    int lateUpdates = 0;

private:
    void LateUpdate() override { ++lateUpdates; }
};
QF_REGISTER_COMPONENT_AS(Legacy, "TestLegacyTicker");

TEST(UpdateOptInTest, IdleComponentsAreNotInTheTickList) {
    qftest::TestWorld t;
    for (int i = 0; i < 1000; ++i) t.world.CreateObject("cell").AddComponent<Cell>();
    for (int i = 0; i < 1000; ++i) t.world.CreateObject("cell").AddComponent<CellVariant>();
    t.world.CreateObject("unit").AddComponent<Ticker>("unit", AskIn::OptOut);
    t.world.CreateObject("unit").AddComponent<Ticker>("unit");
    t.Step();
    EXPECT_EQ(t.world.liveComponentCount(), 2002u);
    EXPECT_EQ(t.world.tickingComponentCount(), 1u);
}

TEST(UpdateOptInTest, ComponentsThatDeclareUpdateTickAtOrderZeroWithoutAsking) {
    qftest::TestWorld t;
    g_ticks.clear();
    t.world.CreateObject("after").AddComponent<Ticker>("after", AskIn::Constructor, 1);
    auto& legacy = t.world.CreateObject("legacy").AddComponent<Legacy>();
    auto& inherited = t.world.CreateObject("child").AddComponent<LegacyChild>();
    auto& late = t.world.CreateObject("late").AddComponent<LateOnly>();
    t.world.CreateObject("before").AddComponent<Ticker>("before", AskIn::Constructor, -1);
    t.world.CreateObject("default").AddComponent<Ticker>("default", AskIn::Default);
    // The template path makes components through the registry.
    auto made = ComponentRegistry::Get().Create("TestLegacyTicker");
    ASSERT_TRUE(made);
    auto& fromFile = static_cast<Legacy&>(t.world.CreateObject("file").AddComponent(made));
    auto& ready = t.world.CreateObject("ready").AddComponent(std::make_shared<Legacy>());
    t.Step();
    EXPECT_EQ(g_ticks,
              (std::vector<std::string>{"before", "legacy", "legacy", "default", "legacy", "legacy", "after"}));
    EXPECT_EQ(ready.updates, 1);
    EXPECT_EQ(legacy.updates, 1);
    EXPECT_EQ(inherited.updates, 1);
    EXPECT_EQ(fromFile.updates, 1);
    EXPECT_EQ(late.lateUpdates, 1);
    EXPECT_EQ(t.world.tickingComponentCount(), 8u);
}

}  // namespace

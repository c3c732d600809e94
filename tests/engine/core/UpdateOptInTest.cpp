// Per-frame updates reach only components that asked for them, in (order, registration) order,
// however and whenever they asked.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> g_ticks;

enum class AskIn { Never, Constructor, Awake, Start };

class Ticker : public Component {
public:
    explicit Ticker(std::string tag, AskIn when = AskIn::Constructor, int order = 0)
        : tag_(std::move(tag)), when_(when), order_(order) {
        if (when_ == AskIn::Constructor) EnableUpdate(order_);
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
    auto& idle = t.world.CreateObject("idle").AddComponent<Ticker>("idle", AskIn::Never);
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

TEST(UpdateOptInTest, IdleComponentsAreNotInTheTickList) {
    qftest::TestWorld t;
    for (int i = 0; i < 2000; ++i) t.world.CreateObject("cell").AddComponent<Ticker>("cell", AskIn::Never);
    t.world.CreateObject("unit").AddComponent<Ticker>("unit");
    t.Step();
    EXPECT_EQ(t.world.liveComponentCount(), 2001u);
    EXPECT_EQ(t.world.tickingComponentCount(), 1u);
}

}  // namespace

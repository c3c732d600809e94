/*
 * Checks the order of component callbacks over an object's life, together with deferred
 * destruction, hierarchy changes, lookup and time scaling. Recorder writes its callbacks to a
 * shared log, which the tests compare after activating, stepping or destroying objects. Awake and
 * OnEnable run inside the call that activates the component, while Start, Update and the
 * destruction callbacks wait for a world step. The log is cleared wherever only later entries
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

// Logs its callbacks but only counts its updates, so the log holds just the changes of state,
// however many frames run.
class Recorder : public Component {
public:
    // Update is called only for components that ask for it.
    Recorder() { EnableUpdate(); }
    std::string tag = "r";
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_log.push_back(tag + ".Quit"); }
    int updates = 0;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    qftest::TestWorld t;
};

TEST_F(LifecycleTest, OrderOverALife) {
    auto& go = GameObject::Create("A");
    auto& r = go.AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t.Step();
    // Start and the first Update share a frame, with Start not run until then.
    EXPECT_EQ(g_log.back(), "r.Start");
    EXPECT_EQ(r.updates, 1);
    t.Step(2);
    EXPECT_EQ(r.updates, 3);
    go.SetActive(false);
    EXPECT_EQ(g_log.back(), "r.OnDisable");
    t.Step();
    EXPECT_EQ(r.updates, 3);
    go.SetActive(true);
    // Start is not logged again: re-enabling brings OnEnable only.
    EXPECT_EQ(g_log.back(), "r.OnEnable");
    Object::Destroy(go);
    // Clearing after Destroy shows that its callbacks come from the step and not from the call
    // itself.
    g_log.clear();
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivation) {
    auto& parent = GameObject::Create("P");
    parent.SetActive(false);
    // The child is active by itself; the inactive parent alone holds back its Awake.
    auto& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Recorder>();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStart) {
    auto& go = GameObject::Create("A");
    // The object has to be inactive first, since AddComponent on an active one would run Awake and
    // OnEnable before the component could be disabled.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.setEnabled(false);
    go.SetActive(true);
    t.Step();
    // Awake depends on the object being active, OnEnable and Start on the component being enabled
    // as well.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake"}));
    r.setEnabled(true);
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndIdempotent) {
    auto& go = GameObject::Create("A");
    auto& child = GameObject::Create("B", &go.transform());
    Ref<GameObject> ref(go), childRef(child);
    Ref<Recorder> comp(child.AddComponent<Recorder>());
    t.Step();
    Object::Destroy(go);
    // A second request in the same frame must not queue the object twice; the count of OnDestroy
    // entries below checks this.
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(go.isDestroying());
    // The mark reaches children at once, although they are removed later.
    EXPECT_TRUE(child.isDestroying());
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(comp);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.OnDestroy"), 1);
    // No component is left in the world, including those of the child.
    EXPECT_EQ(t.world.liveComponentCount(), 0u);
}

// A component that destroys others (and itself) from its callbacks must not disturb the loop.
class Destroyer : public Component {
public:
    Destroyer() { EnableUpdate(); }
    std::vector<Ref<GameObject>> victims;
    // Changes the set of objects while the world is going through its updates. Destruction is
    // deferred, so the references used here stay valid until the frame ends.
    void Update() override {
        for (auto& v : victims) Object::Destroy(v.get());
        Object::Destroy(gameObject());
        GameObject::Create("spawned").AddComponent<Recorder>();
    }
    // Creates an object while others are being removed, so that list also has to allow growth.
    void OnDestroy() override { GameObject::Create("fromOnDestroy"); }
};

TEST_F(LifecycleTest, DestroyingDuringUpdateIsSafe) {
    std::vector<Ref<Recorder>> recs;
    auto& d = GameObject::Create("D").AddComponent<Destroyer>();
    for (int i = 0; i < 20; ++i) {
        auto& go = GameObject::Create("V" + std::to_string(i));
        recs.emplace_back(go.AddComponent<Recorder>());
        d.victims.emplace_back(go);
    }
    // The first frame does the destroying and spawning; the others run on the changed set.
    t.Step(3);
    for (auto& r : recs) EXPECT_FALSE(r);
    EXPECT_NE(GameObject::Find("fromOnDestroy"), nullptr);
    EXPECT_NE(GameObject::Find("spawned"), nullptr);
}

TEST_F(LifecycleTest, PauseAndQuitReachComponents) {
    // Awake and OnEnable are logged here and cleared below, leaving just the application messages.
    GameObject::Create("A").AddComponent<Recorder>();
    g_log.clear();
    t.world.SendApplicationPause(true);
    t.world.SendApplicationPause(false);
    t.world.SendApplicationQuit();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Pause", "r.Resume", "r.Quit"}));
}

TEST_F(LifecycleTest, ReparentKeepsWorldPositionAndFollowsActivity) {
    auto& a = GameObject::Create("A");
    a.transform().setPosition({10, 0, 0});
    a.SetActive(false);
    auto& b = GameObject::Create("B");
    b.transform().setPosition({1, 2, 3});
    b.AddComponent<Recorder>();
    g_log.clear();
    b.transform().SetParent(&a.transform());
    EXPECT_TRUE(NearlyEqual(b.transform().position(), {1, 2, 3}));
    // The world position stays, so the local one becomes (1, 2, 3) - (10, 0, 0) = (-9, 2, 3).
    EXPECT_TRUE(NearlyEqual(b.transform().localPosition(), {-9, 2, 3}));
    // Moving under an inactive parent disables the component just as deactivating its own object
    // would.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
    // Transform lookup finds children under an inactive parent, unlike GameObject::Find.
    EXPECT_EQ(a.transform().Find("B"), &b.transform());
    // A cycle is refused.
    a.transform().SetParent(&b.transform());
    // The refused call leaves the old state, so A is still a root.
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST_F(LifecycleTest, SiblingOrder) {
    auto& p = GameObject::Create("P");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, &p.transform());
    // Moving "c" to the front turns a, b, c into c, a, b.
    p.transform().GetChild(2).SetAsFirstSibling();
    EXPECT_EQ(p.transform().GetChild(0).gameObject().name(), "c");
    EXPECT_EQ(p.transform().GetChild(1).GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, WorldFindByNameAndPath) {
    auto& p = GameObject::Create("Root");
    GameObject::Create("Child", &p.transform());
    EXPECT_NE(GameObject::Find("Child"), nullptr);
    EXPECT_NE(GameObject::Find("Root/Child"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Nope"), nullptr);
    p.SetActive(false);
    // The child counts as inactive through its parent, so the search by name passes it over.
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST(TimeTest, TimeScaleFreezesScaledTimeOnly) {
    qftest::TestWorld t;
    // A step without a length is 1/60 s, so 60 of them make one second.
    t.Step(60);
    EXPECT_NEAR(t.world.time().time, 1.0, 1e-6);
    t.world.time().timeScale = 0;
    t.Step(60);
    EXPECT_NEAR(t.world.time().time, 1.0, 1e-6);
    EXPECT_NEAR(t.world.time().unscaledTime, 2.0, 1e-6);
    // The real clock and the frame count run on while scaled time stands still: 120 frames are
    // 2000 ms.
    EXPECT_EQ(t.realClock->NowMilliseconds(), 2000);
    EXPECT_EQ(t.world.time().frameCount, 120u);
}

}  // namespace

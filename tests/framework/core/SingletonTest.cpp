/*
 * Checks two kinds of single instance: a plain class built on first use, and a component that
 * lives on a game object. The plain kind runs its constructor, then Init, then AfterInit; the
 * component kind registers the first copy placed in a scene, or makes a persistent object when
 * there is none. Instances are static, so each test resets the class it uses before asking for
 * one.
 */
#include "framework/core/BehaviourSingletonBase.h"
#include "framework/core/SingletonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

using net::quillfen::BehaviourSingletonBase;
using net::quillfen::SingletonBase;

namespace {

// Global because the constructor runs inside Instance(), where no trace can be handed in.
std::vector<std::string> g_trace;

class Service : public SingletonBase<Service> {
public:
    int value = 7;  // a member default, set before Init
    int initValueSeen = 0;

protected:
    void Init() override {
        // Proves that Init runs on the finished object. Called from the base constructor, it would
        // reach neither this override nor the default of 7.
        initValueSeen = value;
        g_trace.push_back("Init");
    }
    void AfterInit() override { g_trace.push_back("AfterInit"); }

private:
    // The base creates the object, and the constructor is private so that others can't.
    friend class SingletonBase<Service>;
    Service() { g_trace.push_back("ctor"); }
};

// An Init that reaches back for its own instance.
class SelfAsking : public SingletonBase<SelfAsking> {
public:
    SelfAsking* seenInInit = nullptr;

protected:
    void Init() override { seenInInit = &Instance(); }
};

class Clock : public BehaviourSingletonBase<Clock> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

}  // namespace

TEST(SingletonBase, CreatesOnceInTwoPhasesThatReachTheConcreteClass) {
    Service::ResetForTests();
    g_trace.clear();
    EXPECT_FALSE(Service::HasInstance());
    Service& a = Service::Instance();
    Service& b = Service::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.initValueSeen, 7);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"ctor", "Init", "AfterInit"}));
    Service::ResetForTests();
    EXPECT_NE(&Service::Instance(), nullptr);
    // Three entries per creation and no clearing in between: 6 means that the reset led to a
    // complete second build.
    EXPECT_EQ(g_trace.size(), 6u);
}

TEST(SingletonBase, InitAskingForItsOwnInstanceGetsTheObjectBeingBuilt) {
    SelfAsking::ResetForTests();
    engine::LogCapture log;
    SelfAsking& s = SelfAsking::Instance();
    EXPECT_EQ(s.seenInInit, &s);
    // The inner request is answered with the unfinished object, but it is reported as an error.
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(BehaviourSingletonBase, InstanceMakesAPersistentNamedObjectAndInitsOnce) {
    qftest::TestWorld tw;
    Clock::ResetForTests();
    Clock& c = Clock::Instance();
    EXPECT_EQ(&Clock::Instance(), &c);
    EXPECT_EQ(c.inits, 1);
    EXPECT_TRUE(c.isRegisteredInstance());
    EXPECT_NE(c.gameObject().name().find("Clock"), std::string::npos);
    EXPECT_EQ(c.gameObject().scene(), &tw.world.persistentScene());
}

TEST(BehaviourSingletonBase, SceneDuplicateStaysUnregisteredAndDestroyedCountsAsAbsent) {
    qftest::TestWorld tw;
    Clock::ResetForTests();
    // The scene author's copy registers first; it is not persistent.
    auto& placed = engine::GameObject::Create("Placed").AddComponent<Clock>();
    EXPECT_EQ(&Clock::Instance(), &placed);
    EXPECT_EQ(placed.gameObject().scene(), &tw.world.activeScene());

    auto& duplicate = engine::GameObject::Create("Duplicate").AddComponent<Clock>();
    // Init comes with registration, so a second copy stays alive without being set up or handed
    // out.
    EXPECT_EQ(duplicate.inits, 0);
    EXPECT_FALSE(duplicate.isRegisteredInstance());
    EXPECT_EQ(&Clock::Instance(), &placed);

    engine::Object::Destroy(placed.gameObject());
    // Asked to go: already absent, even before the end of the frame.
    EXPECT_FALSE(Clock::HasInstance());
    tw.Step();
    Clock& fresh = Clock::Instance();
    EXPECT_NE(&fresh, &duplicate);  // the unregistered duplicate is never promoted
    EXPECT_EQ(fresh.inits, 1);
    EXPECT_EQ(fresh.gameObject().scene(), &tw.world.persistentScene());
}

TEST(BehaviourSingletonBase, AnInstanceOfAnEndedWorldReadsAbsent) {
    Clock::ResetForTests();
    {
        qftest::TestWorld tw;
        Clock::Instance();
        EXPECT_TRUE(Clock::HasInstance());
    }
    // Nothing was reset after the first world ended; the registration has to be found stale by
    // itself.
    EXPECT_FALSE(Clock::HasInstance());
    qftest::TestWorld tw;
    EXPECT_EQ(Clock::Instance().inits, 1);
}

/*
 * Checks how the event bus registers, calls, removes and type-checks listeners. The listeners
 * append to a string trace, and the tests compare its order and content. A plain trackable object
 * carries a hook that can change the bus in the middle of a publish, while two component classes
 * show how registrations follow an object's life. The bus is one shared instance, so the fixture
 * resets it before and after each of its tests. Tests with components also build a world and step
 * it, because a destroyed object lives on until the frame ends.
 */
#include "framework/events/EventCenter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trackable.h"
#include "tests/support/TestWorld.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::Key;

namespace {

// Records its calls in a trace owned by the test. The two factory methods build a fresh delegate
// on every call, so a removal with a second plain() works only because the bus matches on object
// and method, not on the delegate instance.
struct Listener : engine::Trackable {
    explicit Listener(std::vector<std::string>& t, std::string n = "L") : trace(&t), name(std::move(n)) {}
    void Plain() {
        trace->push_back(name);
        // The name is recorded before the hook runs, so whatever a nested publish adds to the
        // trace stands after this listener's own entry.
        if (then) then();
    }
    void OnInt(int v) { trace->push_back(name + std::to_string(v)); }
    void OnReport(ReportType r) { trace->push_back(name + "r" + std::to_string(int(r))); }
    engine::Action plain() { return engine::Action(this, &Listener::Plain); }
    engine::Delegate<void(int)> onInt() { return {this, &Listener::OnInt}; }
    std::vector<std::string>* trace;
    std::string name;
    std::function<void()> then;
};

class EventCenterTest : public ::testing::Test {
protected:
    // The destructor body runs before the trace member is destroyed, so the bus lets go of lambdas
    // that captured the trace by reference while it still exists.
    ~EventCenterTest() override { EventCenter::ResetForTests(); }
    // The comma expression resets first and then binds the reference to the instance that follows.
    // A test that resets the bus again has to fetch Instance() anew instead of using this member.
    EventCenter& bus = (EventCenter::ResetForTests(), EventCenter::Instance());
    std::vector<std::string> trace;
};

// The argument type is part of the key: these must not compile.
template <class K, class A>
concept CanPublish = requires(EventCenter& b, K k, A a) { b.EventTrigger(k, a); };
static_assert(CanPublish<decltype(EventKey::StageOver), ReportType>);
// The concept holds only if the whole EventTrigger call compiles. A bare number must not pass for
// a report, nor be given to a key that has no argument or one that carries a record.
static_assert(!CanPublish<decltype(EventKey::StageOver), int>);
static_assert(!CanPublish<decltype(EventKey::StartStage), int>);
static_assert(!CanPublish<decltype(EventKey::AddANewBlockSuccess), int>);
static_assert(std::is_same_v<decltype(EventKey::BalanceStop)::Argument, float>);
static_assert(std::is_same_v<decltype(EventKey::StartLoadStage)::Argument, engine::DateTime>);

}  // namespace

TEST(EventKey, NinetyNineDistinctKeysWithTheirOwnSpellings) {
    // A set drops duplicates, so two constants sharing one spelling would leave fewer than 99
    // names.
    std::set<std::string_view> names(EventKey::AllNames.begin(), EventKey::AllNames.end());
    EXPECT_EQ(names.size(), 99u);
    EXPECT_EQ(EventKey::LoadSceneEvent.name, "LoadScene");
    // The string is what the bus looks up, not the constant's identifier: a publish to "ArmDie"
    // reaches listeners of ArmyDie. Tidying one of these spellings would cut off everything that
    // names the key by its string.
    EXPECT_EQ(EventKey::StartLoadASoldier.name, "StartLoadASolder");
    EXPECT_EQ(EventKey::EndLoadASoldier.name, "EndLoadASolder");
    EXPECT_EQ(EventKey::ArmyDie.name, "ArmDie");
    EXPECT_EQ(EventKey::SlodierRemoveHP.name, "SlodierRemoveHP");
}

TEST_F(EventCenterTest, ListenersRunInOrderOncePerRegistrationAndRemovalTakesTheLast) {
    Listener a(trace, "a"), b(trace, "b");
    bus.AddListener(EventKey::StartStage, a.plain());
    bus.AddListener(EventKey::StartStage, &b, &Listener::Plain);
    // The same object and method may be registered twice; that gives two calls per publish and
    // needs two removals.
    bus.AddListener(EventKey::StartStage, a.plain());
    bus.EventTrigger(EventKey::StartStage);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));
    trace.clear();
    bus.RemoveListener(EventKey::StartStage, a.plain());
    bus.RemoveListener(EventKey::StartStage, a.plain());
    bus.RemoveListener(EventKey::StartStage, a.plain());  // none left: nothing
    bus.EventTrigger(EventKey::StartStage);
    EXPECT_EQ(trace, (std::vector<std::string>{"b"}));
}

TEST_F(EventCenterTest, TypedKeysCarryTheirArgument) {
    Listener a(trace, "a");
    // One listener is added as a ready delegate and the other as object plus method. Both forms
    // are equivalent: the removal below uses object and method to drop what was added as a
    // delegate.
    bus.AddListener(EventKey::ArmyDie, a.onInt());
    bus.AddListener(EventKey::StageOver, &a, &Listener::OnReport);
    bus.EventTrigger(EventKey::ArmyDie, 12);
    bus.EventTrigger(EventKey::StageOver, ReportType::Lose);
    // ReportType::Lose casts to 2, hence "ar2".
    EXPECT_EQ(trace, (std::vector<std::string>{"a12", "ar2"}));
    bus.RemoveListener(EventKey::ArmyDie, &a, &Listener::OnInt);
    bus.EventTrigger(EventKey::ArmyDie, 13);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(EventCenterTest, ParameterlessListenersOnATypedKeyIgnoreTheArgument) {
    Listener guide(trace, "guide"), game(trace, "game");
    // Whichever subscribes first, both kinds fit the key.
    bus.AddListener(EventKey::ArmyDie, guide.plain());
    bus.AddListener(EventKey::ArmyDie, game.onInt());
    bus.EventTrigger(EventKey::ArmyDie, 5);
    // Both run in order of registration, but the 5 reaches only the listener that takes an int.
    EXPECT_EQ(trace, (std::vector<std::string>{"guide", "game5"}));
    bus.RemoveListener(EventKey::ArmyDie, guide.plain());
    trace.clear();
    bus.EventTrigger(EventKey::ArmyDie, 6);
    EXPECT_EQ(trace, (std::vector<std::string>{"game6"}));
}

TEST_F(EventCenterTest, ATypedPublishOnAParameterlessKeyCallsItsListeners) {
    Listener a(trace, "a");
    // The key is first bound here without an argument, through a run-time key with the same
    // spelling as the float key. The typed publish then still reaches the plain listener and its
    // 5.0f is dropped. The reverse, a publish without argument on an int key, is an error.
    bus.AddListener(Key<>("BalanceStop"), a.plain());
    bus.EventTrigger(EventKey::BalanceStop, 5.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

TEST_F(EventCenterTest, KindMismatchIsRefusedWithOneLineAndChangesNothing) {
    Listener a(trace, "a");
    bus.AddListener(EventKey::ArmyDie, a.onInt());
    // Capturing starts after the valid registration, so the count covers just the four mismatched
    // calls below: one publish without argument, then an add, a remove and a publish as float.
    engine::LogCapture log;
    // Keys named in data or made at run time can disagree with the key's binding.
    bus.EventTrigger("ArmDie");                                               // parameterless publish on an int key
    bus.AddListener(Key<float>("ArmDie"), engine::Delegate<void(float)>::Anonymous([](float) {}));
    bus.RemoveListener(Key<float>("ArmDie"), engine::Delegate<void(float)>::Anonymous([](float) {}));
    bus.EventTrigger(Key<float>("ArmDie"), 1.5f);
    EXPECT_EQ(log.ErrorCount(), 4);
    EXPECT_TRUE(log.Contains("ArmDie"));
    EXPECT_TRUE(trace.empty());
    // The refused add left no entry and the refused remove took none, so the int listener is still
    // the only one.
    EXPECT_EQ(bus.ListenerCount("ArmDie"), 1u);
    bus.EventTrigger(EventKey::ArmyDie, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"a3"}));
}

TEST_F(EventCenterTest, UnknownKeysAndEmptiedKeysAreQuietAndTheBindingOutlivesTheLastListener) {
    engine::LogCapture log;
    Listener a(trace, "a");
    // Publishing to or removing from a key that nobody has registered is normal, with or without
    // an argument, and logs nothing.
    bus.EventTrigger(EventKey::ReturnToMap);
    bus.EventTrigger(EventKey::PassNewStage, 3);
    bus.RemoveListener(EventKey::ReturnToMap, a.plain());
    bus.EventTrigger("NoSuchKey");
    EXPECT_EQ(log.ErrorCount(), 0);

    bus.AddListener(EventKey::PassNewStage, a.onInt());
    bus.RemoveListener(EventKey::PassNewStage, a.onInt());
    // The last listener is gone but the key entry stays, together with its int binding. That is
    // why the float registration below is refused and an int one is accepted again.
    bus.EventTrigger(EventKey::PassNewStage, 4);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(bus.HasKey("PassNewStage"));
    bus.AddListener(Key<float>("PassNewStage"), engine::Delegate<void(float)>::Anonymous([](float) {}));
    EXPECT_EQ(log.ErrorCount(), 1);  // still bound to int
    bus.AddListener(EventKey::PassNewStage, a.onInt());
    bus.EventTrigger(EventKey::PassNewStage, 4);
    EXPECT_EQ(trace, (std::vector<std::string>{"a4"}));

    // Clearing drops the keys along with their bindings, so the same name can now be bound to
    // float. The error count stays at 1.
    bus.ClearEvent();
    EXPECT_FALSE(bus.HasKey("PassNewStage"));
    bus.AddListener(Key<float>("PassNewStage"), engine::Delegate<void(float)>::Anonymous([&](float f) { trace.push_back("f"); }));
    bus.EventTrigger(Key<float>("PassNewStage"), 1.0f);
    EXPECT_EQ(trace.back(), "f");
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(EventCenterTest, APublishGoesOverTheListAsItStoodAndNestedPublishesRunAtOnce) {
    Listener first(trace, "first"), second(trace, "second"), added(trace, "added"), inner(trace, "inner");
    bus.AddListener(EventKey::ClearStage, first.plain());
    bus.AddListener(EventKey::ClearStage, second.plain());
    bus.AddListener(EventKey::StageWin, inner.plain());
    // The hook changes the list while it is being published. The running publish still goes to
    // second, although it has been removed, and not to added; the nested StageWin publish finishes
    // before second is called.
    first.then = [&] {
        bus.RemoveListener(EventKey::ClearStage, first.plain());   // itself
        bus.RemoveListener(EventKey::ClearStage, second.plain());  // not reached yet: still called
        bus.AddListener(EventKey::ClearStage, added.plain());      // from the next publish on
        bus.EventTrigger(EventKey::StageWin);                      // nested, at once
    };
    bus.EventTrigger(EventKey::ClearStage);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "inner", "second"}));
    trace.clear();
    // Now the changes show: first and second are gone, so the hook does not run again, and only
    // added is called.
    bus.EventTrigger(EventKey::ClearStage);
    EXPECT_EQ(trace, (std::vector<std::string>{"added"}));
}

TEST_F(EventCenterTest, ClearingTheBusDuringAPublishFinishesThatPublish) {
    Listener a(trace, "a"), b(trace, "b");
    // The first listener empties the bus while the publish is under way. The second must still be
    // called, so the publish cannot depend on the entry that was just dropped.
    a.then = [&] { bus.ClearEvent(); };
    bus.AddListener(EventKey::SelHero, a.plain());
    bus.AddListener(EventKey::SelHero, b.plain());
    bus.EventTrigger(EventKey::SelHero);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(bus.HasKey("SelHero"));
}

namespace {
class Window : public engine::Component {
public:
    // Set by the test before the first publish; OnChange uses it without a null check.
    std::vector<std::string>* trace = nullptr;
    void OnChange() { trace->push_back(name()); }
};
}  // namespace

TEST_F(EventCenterTest, ADestroyedComponentIsSkippedInsteadOfCalled) {
    qftest::TestWorld tw;
    auto& shown = engine::GameObject::Create("shown").AddComponent<Window>();
    auto& closed = engine::GameObject::Create("closed").AddComponent<Window>();
    shown.trace = closed.trace = &trace;
    // The window to be destroyed is registered first, so the later publish has to get past its
    // entry to reach the one still alive.
    bus.AddListener(EventKey::GoldOrDiamondChange, &closed, &Window::OnChange);
    bus.AddListener(EventKey::GoldOrDiamondChange, &shown, &Window::OnChange);
    engine::Object::Destroy(closed.gameObject());
    bus.EventTrigger(EventKey::GoldOrDiamondChange);  // still alive until the end of the frame
    EXPECT_EQ(trace, (std::vector<std::string>{"closed", "shown"}));
    // Finishing the frame carries out the deferred destruction. Nobody called RemoveListener, yet
    // the destroyed window is no longer called.
    tw.Step();
    trace.clear();
    bus.EventTrigger(EventKey::GoldOrDiamondChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"shown"}));
}

namespace {
// Subscribes as the game's components do and never unsubscribes by hand.
class Subscriber : public engine::Component {
public:
    // Filled in after AddComponent, when the component has already subscribed. The callbacks use
    // it unchecked, so no event may be published before it is set.
    std::vector<std::string>* trace = nullptr;
    void OnGold() { trace->push_back("gold"); }
    void OnSel(int v) { trace->push_back("sel" + std::to_string(v)); }

protected:
    // Made in Awake, this registration outlasts a disable: "pass" is still recorded while the
    // component is off. OnPass takes no argument although the key carries an int.
    void Awake() override { EventCenter::Instance().AddListener(EventKey::PassNewStage, this, &Subscriber::OnPass); }
    // Runs again on every re-enable. It subscribes without checking for earlier entries, so it
    // relies on the disable having ended them; otherwise each event would be heard twice.
    void OnEnable() override {
        auto& bus = EventCenter::Instance();
        bus.AddListener(EventKey::GoldOrDiamondChange, this, &Subscriber::OnGold);
        bus.AddListener(EventKey::SelBlock, this, &Subscriber::OnSel);
        // A lambda has no method to be identified by, so it is bound to the component with a name.
        // The tie to the component is what lets it end with the disable like the other two.
        bus.AddListener(EventKey::StageOver, engine::Action::Bind(this, "over", [this] { trace->push_back("over"); }));
    }

private:
    void OnPass() { trace->push_back("pass"); }
};
}  // namespace

// A subscription made while enabled ends with the disable; one made in Awake with the destruction.
TEST_F(EventCenterTest, AComponentsSubscriptionsEndWithItsDisableOrDestruction) {
    qftest::TestWorld tw;
    auto& go = engine::GameObject::Create("ears");
    auto& ears = go.AddComponent<Subscriber>();
    ears.trace = &trace;
    // Publishes one event for each of the four subscriptions, in the order the expected traces
    // list them.
    auto publishAll = [&] {
        bus.EventTrigger(EventKey::GoldOrDiamondChange);
        bus.EventTrigger(EventKey::SelBlock, 3);
        bus.EventTrigger(EventKey::StageOver, ReportType::Win);
        bus.EventTrigger(EventKey::PassNewStage, 2);
    };
    // No step is needed before this: Awake and OnEnable have already run within AddComponent.
    publishAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"gold", "sel3", "over", "pass"}));

    // Switching off the component and deactivating its object must have the same effect, so both
    // go through the same checks.
    for (bool byObject : {false, true}) {
        SCOPED_TRACE(byObject ? "object deactivated" : "component disabled");
        trace.clear();
        if (byObject) go.SetActive(false);
        else ears.setEnabled(false);
        // A count of zero shows that the entries are really removed, not merely skipped during a
        // publish.
        EXPECT_EQ(bus.ListenerCount("GoldOrDiamondChange"), 0u);
        EXPECT_EQ(bus.ListenerCount("SelBlock"), 0u);
        EXPECT_EQ(bus.ListenerCount("StageOver"), 0u);
        publishAll();
        EXPECT_EQ(trace, (std::vector<std::string>{"pass"}));
        trace.clear();
        if (byObject) go.SetActive(true);
        else ears.setEnabled(true);
        publishAll();  // once each: the re-enable subscribed afresh, nothing doubled
        EXPECT_EQ(trace, (std::vector<std::string>{"gold", "sel3", "over", "pass"}));
    }

    engine::Object::Destroy(go);
    tw.Step();
    // Destruction also ends the subscription made in Awake, which both rounds of disabling left in
    // place.
    for (const char* key : {"GoldOrDiamondChange", "SelBlock", "StageOver", "PassNewStage"})
        EXPECT_EQ(bus.ListenerCount(key), 0u) << key;
    trace.clear();
    publishAll();
    EXPECT_TRUE(trace.empty());
}

// The bus may be cleared or reset before a component goes; its ends then have nothing to do.
TEST_F(EventCenterTest, AComponentOutlivingTheBusEndsQuietly) {
    qftest::TestWorld tw;
    auto& go = engine::GameObject::Create("ears");
    auto& ears = go.AddComponent<Subscriber>();
    ears.trace = &trace;
    // The component's subscriptions vanish from the bus while it is alive, and it still has ends
    // pending for them.
    bus.ClearEvent();
    bus.AddListener(EventKey::GoldOrDiamondChange, &ears, &Subscriber::OnGold);  // a new holder, tied too
    EventCenter::ResetForTests();
    auto& fresh = EventCenter::Instance();
    // Uses the same key as the component did. If the component's late ends touched the new bus,
    // this unrelated listener could be lost.
    fresh.AddListener(EventKey::GoldOrDiamondChange, engine::Action::Anonymous([&] { trace.push_back("other"); }));
    engine::Object::Destroy(go);
    tw.Step();
    fresh.EventTrigger(EventKey::GoldOrDiamondChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"other"}));
}

TEST_F(EventCenterTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Listener b(trace, "b");
    // The throwing listener comes first, so "b9" proves that the publish went on after the
    // exception and that the exception did not reach the caller.
    bus.AddListener(EventKey::SelBlock, engine::Delegate<void(int)>::Anonymous([](int) { throw std::runtime_error("boom"); }));
    bus.AddListener(EventKey::SelBlock, b.onInt());
    engine::LogCapture log;
    bus.EventTrigger(EventKey::SelBlock, 9);
    EXPECT_EQ(trace, (std::vector<std::string>{"b9"}));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(EventCenterTest, SharedRecordsAndArraysPassThrough) {
    net::quillfen::IslandDataPtr seen;
    // The pointer starts out null, so only this flag can tell a delivered null from a listener
    // that was never called.
    bool called = false;
    bus.AddListener(EventKey::AddANewBlockSuccess,
                    engine::Delegate<void(net::quillfen::IslandDataPtr)>::Anonymous([&](net::quillfen::IslandDataPtr p) {
                        called = true;
                        seen = p;
                    }));
    bus.EventTrigger(EventKey::AddANewBlockSuccess, nullptr);  // after an enemy block
    EXPECT_TRUE(called);
    EXPECT_EQ(seen, nullptr);
    net::quillfen::CameraShakeArgs got{};
    bus.AddListener(EventKey::CameraShake,
                    engine::Delegate<void(net::quillfen::CameraShakeArgs)>::Anonymous([&](net::quillfen::CameraShakeArgs a) { got = a; }));
    // The braced pair is converted to the key's argument type, an indexable value that arrives
    // with its element order kept.
    bus.EventTrigger(EventKey::CameraShake, {1, 4});
    EXPECT_EQ(got[1], 4);
}

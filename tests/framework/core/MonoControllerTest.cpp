/*
 * Drives the controller that passes frame, pause, quit and destroy messages on to lists of
 * listeners, and that also runs routines. Tests register through MonoTools, which hands out a
 * controller living in the persistent scene and makes a new one if the old is gone. Probes write
 * into one shared trace, so the expected vectors check both who ran and in what order. MonoTools
 * is static, so the fixture resets it around each test.
 */
#include "framework/core/MonoController.h"
#include "framework/core/MonoTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Trackable.h"
#include "tests/support/TestWorld.h"

using net::quillfen::MonoController;
using net::quillfen::MonoTools;

namespace {

// A listener whose calls are recorded in one shared trace.
struct Probe : engine::Trackable {
    Probe(std::string n, std::vector<std::string>& t) : name(std::move(n)), trace(&t) {}
    void Tick() {
        // Recorded before the hook runs, so the trace keeps the calling order even when the hook
        // changes the list.
        trace->push_back(name);
        if (onTick) onTick();
    }
    void Other() { trace->push_back(name + "*"); }
    // Builds a new action on each call. Removal with it still works, because actions are equal
    // when receiver and function are equal.
    engine::Action tick() { return engine::Action(this, &Probe::Tick); }
    std::string name;
    std::vector<std::string>* trace;
    std::function<void()> onTick;
};

class MonoControllerTest : public ::testing::Test {
protected:
    void SetUp() override { MonoTools::ResetForTests(); }
    // Done here because the world member is still alive; it is destroyed only after TearDown.
    void TearDown() override { MonoTools::ResetForTests(); }
    qftest::TestWorld tw;
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(MonoControllerTest, DuplicatesRunTwiceAndRemovalTakesTheLastEqualOne) {
    Probe a("a", trace), b("b", trace);
    auto& mono = MonoTools::Instance();
    mono.AddUpdateEventListener(a.tick());
    mono.AddUpdateEventListener(b.tick());
    mono.AddUpdateEventListener(a.tick());
    mono.AddUpdateEventListener(engine::Action(&a, &Probe::Other));  // same receiver, other function
    tw.Step(2);  // the first frame's Start comes before its Update, so both frames run
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a", "a*", "a", "b", "a", "a*"}));

    trace.clear();
    // Takes the third entry, not the first: a, b, a, a* becomes a, b, a*. The entry for Other has
    // the same receiver but another function, so it stays.
    mono.RemoveUpdateEventListener(a.tick());
    mono.RemoveUpdateEventListener(Probe("c", trace).tick());  // not registered: nothing
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a*"}));
}

TEST_F(MonoControllerTest, ARunGoesOverTheListAsItStoodWhenItBegan) {
    Probe a("a", trace), b("b", trace), late("late", trace);
    auto& mono = MonoTools::Instance();
    a.onTick = [&] {
        mono.RemoveUpdateEventListener(b.tick());  // not reached yet: still runs this time
        mono.AddUpdateEventListener(late.tick());  // waits for the next run
        // Makes the hook a one-shot, or the second step would register late again. It has to stay
        // the last statement, since it destroys the lambda that is running, captures included.
        a.onTick = nullptr;
    };
    mono.AddUpdateEventListener(a.tick());
    mono.AddUpdateEventListener(b.tick());
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    trace.clear();
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "late"}));
}

TEST_F(MonoControllerTest, GoneReceiversAreSkipped) {
    auto& mono = MonoTools::Instance();
    Probe kept("kept", trace);
    {
        Probe gone("gone", trace);
        // Stays registered when the probe dies at the end of this block. The run has to notice the
        // dead receiver by itself and still reach the one behind it.
        mono.AddUpdateEventListener(gone.tick());
        mono.AddUpdateEventListener(kept.tick());
    }
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"kept"}));
}

TEST_F(MonoControllerTest, PauseRunsTheQuitListResumeRunsNothingQuitRunsItAgain) {
    Probe q("quit", trace);
    MonoTools::Instance().AddApplicationQuitEventListener(q.tick());
    // A quit listener can therefore run more than once in a session, on a pause and again at the
    // quit itself, and has to bear that.
    tw.world.SendApplicationPause(true);
    EXPECT_EQ(trace.size(), 1u);
    tw.world.SendApplicationPause(false);
    EXPECT_EQ(trace.size(), 1u);
    tw.world.SendApplicationQuit();
    EXPECT_EQ(trace.size(), 2u);
    MonoTools::Instance().RemoveApplicationQuitEventListener(q.tick());
    tw.world.SendApplicationQuit();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(MonoControllerTest, DestroyListRunsWhenTheControllerGoesAndEmptyListsDoNothing) {
    MonoController* c = MonoTools::Instance().controller();
    ASSERT_NE(c, nullptr);
    tw.Step();
    tw.world.SendApplicationPause(true);
    tw.world.SendApplicationQuit();
    Probe d("destroyed", trace);
    // Registered on the controller itself. The list runs when the object really goes, during the
    // step below.
    c->AddDestoryEventListener(d.tick());
    engine::Object::Destroy(c->gameObject());
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"destroyed"}));
}

TEST_F(MonoControllerTest, ControllerIsPersistentAtOnceAndMadeAgainIfGone) {
    MonoController* c = MonoTools::Instance().controller();
    EXPECT_EQ(c->gameObject().name(), "MonoController");
    // A scene switch before the controller's first frame must not take it.
    EXPECT_EQ(c->gameObject().scene(), &tw.world.persistentScene());
    // A Ref reads empty once the controller is gone, whereas the raw pointer c would dangle.
    engine::Ref<MonoController> first(c);
    engine::Object::Destroy(c->gameObject());
    tw.Step();
    EXPECT_FALSE(first);
    MonoController* again = MonoTools::Instance().controller();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(engine::Ref<MonoController>(again), first);
}

namespace {
// Counts before it waits, so the start itself gives 1 and each later frame adds one. It has no end
// of its own: the caller must stop it before the counter goes out of scope.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}
}  // namespace

TEST_F(MonoControllerTest, RoutinesRunOnTheControllerAcrossSceneChangesUntilStopped) {
    int frames = 0;
    const auto id = MonoTools::Instance().StartRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // runs at once up to its first wait
    engine::GameObject::Create("SceneThing");
    tw.world.LoadScene("Startup");
    tw.Step(3);
    // 1 from the start plus one for each of the three steps, so the scene change cost the routine
    // no frame.
    EXPECT_EQ(frames, 4);
    MonoTools::Instance().StopRoutine(id);
    tw.Step(2);
    EXPECT_EQ(frames, 4);
}

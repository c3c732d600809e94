/*
 * Drives the TimerTools and CountdownTools singletons by stepping a TestWorld by hand and counting
 * the callbacks that arrive. Time tasks are checked against real time, while countdowns are
 * checked against game time, so timeScale decides which of them moves. Each test starts from reset
 * singletons, and callbacks are bound either to local lambdas or to a tracked object whose
 * lifetime matters.
 */
#include "framework/timer/CountdownTools.h"
#include "framework/timer/TimerTools.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/MonoTools.h"
#include "tests/support/TestWorld.h"

using net::quillfen::CountdownTools;
using net::quillfen::MonoTools;
using net::quillfen::TimerTools;
using net::quillfen::TimeUnit;

namespace {
// The member tw is constructed before the constructor body and destroyed after the destructor
// body, so both sets of resets run while the world exists.
class TimerToolsTest : public ::testing::Test {
protected:
    TimerToolsTest() {
        TimerTools::ResetForTests();
        MonoTools::ResetForTests();
        CountdownTools::ResetForTests();
    }
    ~TimerToolsTest() override {
        CountdownTools::ResetForTests();
        MonoTools::ResetForTests();
        TimerTools::ResetForTests();
    }
    qftest::TestWorld tw;
};
}  // namespace

TEST_F(TimerToolsTest, TimeTasksFollowRealTimeAndKeepRunningAtTimeScaleZero) {
    int runs = 0;
    // The final 0 sets no limit on repeats: with a period of 1 s the task is due at 1, 2 and 3 s,
    // which gives 3 runs in 3.05 s.
    TimerTools::Instance().AddTimeTask(engine::Action::Anonymous([&] { ++runs; }), 1.0f, TimeUnit::Second, 0);
    tw.world.time().timeScale = 0;
    tw.StepSeconds(3.05);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(tw.world.time().time, 0.0);
}

TEST_F(TimerToolsTest, PersistsAcrossSceneChangesAndADuplicateTicksNothing) {
    int runs = 0;
    TimerTools& tools = TimerTools::Instance();
    tools.AddFrameTask(engine::Action::Anonymous([&] { ++runs; }), 1, 0);
    tw.world.LoadScene("Startup");
    tw.Step(4);
    EXPECT_EQ(runs, 3);  // Start in frame 1, first tick in frame 2
    // Adding the component directly bypasses Instance(). The extra copy gets no timer, so its
    // AddTimeTask returns 0 and the first instance stays in charge.
    auto& duplicate = engine::GameObject::Create("dup").AddComponent<TimerTools>();
    EXPECT_EQ(duplicate.timer(), nullptr);
    EXPECT_EQ(duplicate.AddTimeTask({}, 1, TimeUnit::Second), 0);
    EXPECT_EQ(&TimerTools::Instance(), &tools);
}

TEST_F(TimerToolsTest, TasksOfADestroyedComponentNeverCallIt) {
    struct Door : engine::Component {
        int opened = 0;
        void Open() { ++opened; }
    };
    auto& door = engine::GameObject::Create("door").AddComponent<Door>();
    // Taken before the destroy, because the plain reference door must not be used once the object
    // is gone.
    engine::Ref<Door> ref(door);
    TimerTools::Instance().AddTimeTask(engine::Action(&door, &Door::Open), 0.5f, TimeUnit::Second, 1);
    engine::Object::Destroy(door.gameObject());
    // One second passes the 0.5 s due time, so the task would have fired by now. The zero task
    // count shows it was dropped, not just skipped.
    tw.StepSeconds(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TimerTools::Instance().timer()->taskCount(), 0u);
}

namespace {
struct CountdownProbe : engine::Trackable {
    std::vector<float> steps;
    int finished = 0;
    void Step(float left) { steps.push_back(left); }
    void Finish() { ++finished; }
    engine::Delegate<void(float)> step() { return {this, &CountdownProbe::Step}; }
    engine::Action finish() { return {this, &CountdownProbe::Finish}; }
};
}  // namespace

TEST_F(TimerToolsTest, BossCountdownReportsOnceASecondAndFinishesOnceInGameTime) {
    CountdownProbe p;
    CountdownTools::Instance().StartCountdown(180, TimeUnit::Second, p.step(), p.finish(), 1);
    tw.Step(1, 0.1);  // the controller's Start frame
    tw.StepSeconds(179.0, 0.1);
    EXPECT_EQ(p.finished, 0);
    // At about 1.1 s per step, 179 s gives roughly 162 reports, so 150 leaves slack.
    ASSERT_GE(p.steps.size(), 150u);
    EXPECT_NEAR(p.steps[0], 179.0f, 0.05f);  // after the step delay and one frame, before its dt
    EXPECT_LT(p.steps[1], p.steps[0]);
    EXPECT_NEAR(p.steps[0] - p.steps[1], 1.1f, 0.05f);  // each step lasts stepDelay plus a frame
    // 0.1 + 179 + 1.5 = 180.6 s, just past the 180 s length.
    tw.StepSeconds(1.5, 0.1);
    EXPECT_EQ(p.finished, 1);
    EXPECT_FALSE(CountdownTools::Instance().isRunning());
    tw.StepSeconds(5, 0.1);
    EXPECT_EQ(p.finished, 1);
}

TEST_F(TimerToolsTest, CountdownStopsAtTimeScaleZeroAndRemovalCallsNothing) {
    CountdownProbe p;
    CountdownTools::Instance().StartCountdown(2000, TimeUnit::MilliSecond, p.step(), p.finish(), 0.5f);
    tw.world.time().timeScale = 0;
    tw.StepSeconds(10);
    EXPECT_EQ(p.finished, 0);
    EXPECT_FLOAT_EQ(CountdownTools::Instance().finishTime(), 2.0f);
    tw.world.time().timeScale = 1;
    tw.StepSeconds(1);
    CountdownTools::Instance().RemoveCountdown();
    // Counted after the removal at about 1 s of 2 s. The next 3 s would pass the end, so a
    // surviving countdown would show up here.
    const size_t steps = p.steps.size();
    tw.StepSeconds(3);
    EXPECT_EQ(p.finished, 0);
    EXPECT_EQ(p.steps.size(), steps);
}

TEST_F(TimerToolsTest, RestartingKeepsOneUpdateAndAFinishMayStartTheNextCountdown) {
    CountdownProbe p, next;
    auto& cd = CountdownTools::Instance();
    cd.StartCountdown(1, TimeUnit::Second, p.step(), p.finish(), 0);
    cd.StartCountdown(1, TimeUnit::Second, p.step(), p.finish(), 0);  // a second start: one update still
    EXPECT_EQ(MonoTools::Instance().controller()->updateListenerCount(), 1u);
    bool chained = false;
    // This third start replaces the running countdown, which is why p never finishes.
    cd.StartCountdown(0.5f, TimeUnit::Second, {}, engine::Action::Anonymous([&] {
        chained = true;
        cd.StartCountdown(1, TimeUnit::Second, next.step(), next.finish(), 0);
    }), 0);
    // The first countdown ends at 0.5 s and its finish starts a 1 s one, so about half a second is
    // still left here.
    tw.StepSeconds(1);
    EXPECT_TRUE(chained);
    EXPECT_TRUE(cd.isRunning());
    tw.StepSeconds(1.5);
    EXPECT_EQ(next.finished, 1);
    EXPECT_FALSE(next.steps.empty());
    EXPECT_EQ(p.finished, 0);
}

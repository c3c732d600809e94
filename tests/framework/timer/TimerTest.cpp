/*
 * Drives a timer with a hand-set clock and records which callbacks run in which tick. Work happens
 * only inside Update: adding a task never runs it, and a task runs at most once per tick. Time
 * tasks compare due times with the clock while frame tasks count ticks; they sit in separate lists
 * but draw ids from one sequence. The later cases change the lists from inside callbacks, where
 * index handling and removal are most easily broken.
 */
#include "framework/timer/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trackable.h"

using net::quillfen::TimeUnit;
using net::quillfen::Timer;

namespace {

// A timer on a clock the test moves by hand.
class TimerTest : public ::testing::Test {
protected:
    double nowMs = 1'000'000;
    // The clock is read through this on each call, so changing nowMs is enough to move time.
    Timer timer{[this] { return nowMs; }};
    std::vector<std::string> trace;

    engine::Action Note(std::string what) {
        return engine::Action::Anonymous([this, what] { trace.push_back(what); });
    }
    engine::Action Do(std::function<void()> f) { return engine::Action::Anonymous(std::move(f)); }
    // However far the clock moves, this is a single tick.
    void Advance(double ms) {
        nowMs += ms;
        timer.Update();
    }
};

}  // namespace

TEST(TimeUnit, ConvertsToMilliseconds) {
    using net::quillfen::ToMilliseconds;
    // An amount with UnSet counts as milliseconds already.
    struct Case { TimeUnit unit; double ms; } cases[] = {
        {TimeUnit::MilliSecond, 2}, {TimeUnit::Second, 2000}, {TimeUnit::Minute, 120000},
        {TimeUnit::Hour, 7200000}, {TimeUnit::Day, 172800000}, {TimeUnit::UnSet, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ToMilliseconds(2, c.unit), c.ms) << int(c.unit);
}

TEST_F(TimerTest, ZeroDelayRunsAtTheNextTickOnceAndFreesItsId) {
    const int id = timer.AddTimeTask(Note("x"), 0, TimeUnit::Second, 1);
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(trace.empty());  // not at once
    EXPECT_TRUE(timer.IsUsed(id));
    // The second tick proves that a count of 1 is used up and not run again.
    timer.Update();
    timer.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(timer.IsUsed(id));
    EXPECT_EQ(timer.taskCount(), 0u);
}

TEST_F(TimerTest, RepeatsCountTimesFromThePreviousDueTimeOrForeverWithCountZero) {
    timer.AddTimeTask(Note("three"), 2, TimeUnit::Second, 3);
    const int forever = timer.AddTimeTask(Note("forever"), 2, TimeUnit::Second, 0);
    // Over 10 s with a 2 s delay, runs fall at 2, 4, 6, 8 and 10 s. The task with count 3 stops at
    // 6 s; count 0 never runs out.
    for (int s = 1; s <= 10; ++s) Advance(1000);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "three"), 3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "forever"), 5);
    EXPECT_TRUE(timer.RemoveTimeTask(forever));
    Advance(5000);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "forever"), 5);

    // Fallen behind (say, in the background): once per tick until it has caught up.
    trace.clear();
    // The first run is due 1000 ms from now. After a jump of 3500 ms, the runs for 1000, 2000 and
    // 3000 happen in three separate ticks, and the fourth tick finds the next one, at 4000, not
    // yet due.
    timer.AddTimeTask(Note("r"), 1, TimeUnit::Second, 0);
    timer.Update();
    nowMs += 3500;
    timer.Update();
    timer.Update();
    timer.Update();
    timer.Update();
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(TimerTest, SameTickTasksRunInTheOrderTheyWereAdded) {
    timer.AddTimeTask(Note("a"), 10, TimeUnit::MilliSecond, 1);
    timer.AddTimeTask(Note("b"), 5, TimeUnit::MilliSecond, 1);
    timer.AddTimeTask(Note("c"), 0, TimeUnit::MilliSecond, 1);
    Advance(20);
    // The due times are 10, 5 and 0 ms, so sorting by them would give the reverse order.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TimerTest, RemovingAPendingTaskPreventsItsRunAndUnknownIdsAreFalse) {
    const int id = timer.AddTimeTask(Note("x"), 0, TimeUnit::Second, 1);
    EXPECT_TRUE(timer.RemoveTimeTask(id));
    EXPECT_FALSE(timer.RemoveTimeTask(id));
    // Even an id that was valid for a time task is unknown to the frame list.
    EXPECT_FALSE(timer.RemoveFrameTask(id));  // ids are shared but lists are not
    EXPECT_FALSE(timer.ReplaceTimeTask(99, Note("y"), 1, TimeUnit::Second, 1));
    Advance(10);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TimerTest, ATaskAddedDuringATickWaitsForTheNextEvenWithDelayZero) {
    timer.AddTimeTask(Do([&] {
        trace.push_back("outer");
        // Appended while Update is going through the list; running it in the same tick would let a
        // task that re-adds itself loop forever.
        timer.AddTimeTask(Note("inner"), 0, TimeUnit::Second, 1);
    }), 0, TimeUnit::Second, 1);
    timer.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer"}));
    timer.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerTest, CallbacksRemovingTasksSkipNothingAndRunNothingRemoved) {
    // Captured by reference, because later receives its id only after the callback that uses it
    // was created.
    int later = 0, earlier = 0;
    earlier = timer.AddTimeTask(Note("earlier"), 0, TimeUnit::Second, 0);
    const int self = timer.AddTimeTask(Do([&] {
        trace.push_back("remover");
        // Stands behind the running task and must not run this tick, although it was already due.
        EXPECT_TRUE(timer.RemoveTimeTask(later));
        // Stands in front, so dropping it must not shift the list in a way that skips "after".
        EXPECT_TRUE(timer.RemoveTimeTask(earlier));  // already ran this tick
    }), 0, TimeUnit::Second, 0);
    later = timer.AddTimeTask(Note("later"), 0, TimeUnit::Second, 0);
    timer.AddTimeTask(Note("after"), 0, TimeUnit::Second, 0);
    timer.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"earlier", "remover", "after"}));

    trace.clear();
    timer.AddTimeTask(Do([&] {
        trace.push_back("once");
        timer.RemoveTimeTask(self);
    }), 0, TimeUnit::Second, 1);
    // Swaps only the callback; -1 leaves delay and count as they were. The task keeps its place at
    // the front, so it runs before "after".
    timer.ReplaceTimeTask(self, Do([&] {
        trace.push_back("self-removing");
        timer.RemoveTimeTask(self);
    }), -1, TimeUnit::Second, -1);
    timer.Update();
    timer.Update();
    // In the first tick the task removes itself, and the later removal by "once" finds nothing.
    // The second tick has only "after" left.
    EXPECT_EQ(trace, (std::vector<std::string>{"self-removing", "after", "once", "after"}));
    EXPECT_EQ(timer.taskCount(), 1u);
}

TEST_F(TimerTest, ATaskReplacingItselfKeepsWhatTheReplacementSet) {
    int id = 0;
    int runs = 0;
    id = timer.AddTimeTask(Do([&] {
        ++runs;
        // With a count of 1 the task would end after this run. The replacement sets a new count
        // and due time, and finishing the old run must not delete or overwrite them. The empty
        // action keeps the present callback.
        if (runs < 3) timer.ReplaceTimeTask(id, {}, 1, TimeUnit::Second, 1);  // again in 1 s
    }), 0, TimeUnit::Second, 1);
    timer.Update();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(timer.IsUsed(id));
    Advance(500);
    EXPECT_EQ(runs, 1);
    Advance(500);
    EXPECT_EQ(runs, 2);
    Advance(1000);
    EXPECT_EQ(runs, 3);
    Advance(1000);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(timer.IsUsed(id));
}

TEST_F(TimerTest, ReplaceKeepsWhatItIsNotGiven) {
    // Due at 1 s, so the tick right after it runs nothing and "old" is replaced before its first
    // run.
    const int id = timer.AddTimeTask(Note("old"), 1, TimeUnit::Second, 2);
    timer.Update();
    EXPECT_TRUE(timer.ReplaceTimeTask(id, Note("new"), -1, TimeUnit::Second, -1));  // only the callback
    Advance(1000);
    // Called at 1 s, so the next run is due at 1 + 3 = 4 s. The tick at 3 s stays quiet and the
    // one at 4 s gives the second "new"; the old 1 s delay would have fired sooner.
    EXPECT_TRUE(timer.ReplaceTimeTask(id, {}, 3, TimeUnit::Second, 5));  // re-based on now
    Advance(2000);
    Advance(1000);
    EXPECT_EQ(trace, (std::vector<std::string>{"new", "new"}));
}

TEST_F(TimerTest, FrameTasksCountTicks) {
    timer.AddFrameTask(Note("f1"), 1, 1);
    // Delay 2 and count 3 give runs at frames 2, 4 and 6, then the task is finished.
    timer.AddFrameTask(Note("every2"), 2, 3);
    std::vector<std::vector<std::string>> perTick;
    for (int i = 0; i < 8; ++i) {
        trace.clear();
        timer.Update();
        perTick.push_back(trace);
    }
    EXPECT_TRUE(perTick[0].empty());  // added at frame 0, due at 1
    EXPECT_EQ(perTick[1], (std::vector<std::string>{"f1"}));
    EXPECT_EQ(perTick[2], (std::vector<std::string>{"every2"}));
    EXPECT_EQ(perTick[4], (std::vector<std::string>{"every2"}));
    EXPECT_EQ(perTick[6], (std::vector<std::string>{"every2"}));
    EXPECT_TRUE(perTick[7].empty());

    const int id = timer.AddFrameTask(Note("x"), 5, 1);
    // Delay 0 makes it due at the very next tick instead of five frames on; -1 keeps the count of
    // 1.
    EXPECT_TRUE(timer.ReplaceFrameTask(id, {}, 0, -1));
    trace.clear();
    timer.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"x"}));
}

TEST_F(TimerTest, IdsRiseSkipTheLargestIntAndNeverReuseOneInUse) {
    EXPECT_EQ(timer.AddTimeTask({}, 5, TimeUnit::Second), 1);
    EXPECT_EQ(timer.AddFrameTask({}, 5), 2);
    timer.RemoveTimeTask(1);
    // Id 1 is free again, but the sequence goes on rising, so a stale id is not soon given to
    // another task.
    EXPECT_EQ(timer.AddTimeTask({}, 5, TimeUnit::Second), 3);

    timer.SetLastPidForTests(2147483645);
    EXPECT_EQ(timer.AddTimeTask({}, 5, TimeUnit::Second), 2147483646);
    EXPECT_EQ(timer.AddTimeTask({}, 5, TimeUnit::Second), 0);  // 2147483647 is never issued
    EXPECT_EQ(timer.AddTimeTask({}, 5, TimeUnit::Second), 1);  // free again
    // Id 2 belongs to the frame task, so ids in use are skipped across both lists.
    EXPECT_EQ(timer.AddTimeTask({}, 5, TimeUnit::Second), 4);  // 2 and 3 are taken
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndCountsAsARun) {
    // Throws in both ticks. The empty timer at the end shows that each failed run used up one of
    // the two counts, and "next" shows that the tick carried on.
    timer.AddTimeTask(Do([] { throw std::runtime_error("bad task"); }), 0, TimeUnit::Second, 2);
    timer.AddTimeTask(Note("next"), 0, TimeUnit::Second, 1);
    engine::LogCapture log;
    timer.Update();
    timer.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(log.Contains("bad task"));
    EXPECT_EQ(timer.taskCount(), 0u);
}

TEST_F(TimerTest, ATaskWhoseReceiverIsGoneIsDropped) {
    struct Owner : engine::Trackable {
        int runs = 0;
        void Run() { ++runs; }
    };
    auto owner = std::make_unique<Owner>();
    // Count 0 would keep this task forever; only the loss of its receiver can end it here.
    const int id = timer.AddTimeTask(engine::Action(owner.get(), &Owner::Run), 0, TimeUnit::Second, 0);
    timer.Update();
    EXPECT_EQ(owner->runs, 1);
    owner.reset();
    // The tick notices the dead receiver, drops the task and frees its id without calling Run.
    timer.Update();
    EXPECT_FALSE(timer.IsUsed(id));
    EXPECT_EQ(timer.taskCount(), 0u);
}

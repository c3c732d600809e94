/*
 * Checks when coroutine routines resume, which clock each wait follows and what ends them early.
 * StartRoutine runs the body at once up to its first co_await, and the world then resumes it
 * during later steps. Within a frame Update comes first, then waiting routines, then those waiting
 * for the end of the frame. Host supplies the routines and logs their progress, so the order of
 * entries shows the order of execution.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    Host() { EnableUpdate(); }
    std::vector<std::string> log;
    Routine Frames() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame1");
        co_await NextFrame{};
        log.push_back("frame2");
    }
    Routine Seconds(float s) {
        co_await WaitSeconds{s};
        log.push_back("seconds");
    }
    Routine Realtime(float s) {
        co_await WaitSecondsRealtime{s};
        log.push_back("realtime");
    }
    // The routine keeps only the pointer, so the flag has to live until the wait is over.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("until");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child done");
    }
    Routine Parent() {
        // Awaiting another routine runs it as far as its first wait straight away, so "child" is
        // logged before StartRoutine returns.
        co_await Child();
        log.push_back("parent done");
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame{};
        log.push_back("eof");
    }
    void Update() override { log.push_back("update"); }
};

TEST(RoutineTest, RunsAtOnceThenOncePerFrame) {
    qftest::TestWorld t;
    auto& h = GameObject::Create("H").AddComponent<Host>();
    // Disabling the component keeps "update" out of the log. Its routines still run, as they
    // depend on the object being active.
    h.setEnabled(false);
    h.StartRoutine(h.Frames());
    EXPECT_EQ(h.log, (std::vector<std::string>{"start"}));
    t.Step();
    t.Step();
    EXPECT_EQ(h.log, (std::vector<std::string>{"start", "frame1", "frame2"}));
    // A finished routine is removed from the scheduler.
    EXPECT_EQ(t.world.routines().count(), 0u);
}

TEST(RoutineTest, WaitsFollowTheirClocks) {
    qftest::TestWorld t;
    auto& h = GameObject::Create("H").AddComponent<Host>();
    h.setEnabled(false);
    h.StartRoutine(h.Seconds(0.5f));
    h.StartRoutine(h.Realtime(0.5f));
    t.world.time().timeScale = 0;
    // 40 frames are 0.67 s of real time, enough for the realtime wait, while the scaled one has
    // not moved.
    t.Step(40);
    EXPECT_EQ(h.log, (std::vector<std::string>{"realtime"}));
    t.world.time().timeScale = 1;
    // 29 frames give 0.483 s and two more 0.517 s. Staying off the exact 0.5 s at frame 30 keeps
    // rounding from deciding the result.
    t.Step(29);
    EXPECT_EQ(h.log.size(), 1u);
    t.Step(2);
    EXPECT_EQ(h.log, (std::vector<std::string>{"realtime", "seconds"}));
}

TEST(RoutineTest, UntilChildAndEndOfFrame) {
    qftest::TestWorld t;
    auto& h = GameObject::Create("H").AddComponent<Host>();
    bool flag = false;
    h.StartRoutine(h.Until(&flag));
    h.StartRoutine(h.Parent());
    t.Step();
    // The child ended in this frame's routine step; its parent resumes in the next frame.
    EXPECT_EQ(h.log, (std::vector<std::string>{"child", "update", "child done"}));
    flag = true;
    h.log.clear();
    h.StartRoutine(h.EndOfFrame());
    t.Step();
    // Until and Parent resume in the order they were started, and the end-of-frame wait comes last
    // although nothing else separates them.
    EXPECT_EQ(h.log, (std::vector<std::string>{"update", "until", "parent done", "eof"}));
}

TEST(RoutineTest, StoppedByIdByDeactivationAndWithHost) {
    qftest::TestWorld t;
    auto& go = GameObject::Create("H");
    auto& h = go.AddComponent<Host>();
    h.setEnabled(false);
    const RoutineId a = h.StartRoutine(h.Seconds(0.1f));
    h.StopRoutine(a);
    h.StartRoutine(h.Seconds(0.1f));
    // Deactivation ends the second routine for good; the object becoming active again does not
    // bring it back.
    go.SetActive(false);
    go.SetActive(true);
    // 20 frames are 0.33 s, long enough for a 0.1 s wait to have ended had either routine
    // survived.
    t.Step(20);
    EXPECT_TRUE(h.log.empty());
    h.StartRoutine(h.Seconds(0.1f));
    Object::Destroy(go);
    t.Step(20);  // the host is gone; its routine frame was destroyed without resuming
    // The count is read from the world because the host, with its log, no longer exists.
    EXPECT_EQ(t.world.routines().count(), 0u);
}

TEST(RoutineTest, InactiveHostCannotStart) {
    qftest::TestWorld t;
    auto& go = GameObject::Create("H");
    auto& h = go.AddComponent<Host>();
    go.SetActive(false);
    h.StartRoutine(h.Frames());
    // Not even the part before the first co_await runs, or "start" would be here.
    EXPECT_TRUE(h.log.empty());
}

}  // namespace

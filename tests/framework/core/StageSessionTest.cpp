#include "framework/core/StageSession.h"
#include "framework/core/StageHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MonoTools.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/CountdownTools.h"
#include "framework/timer/TimerTools.h"
#include "tests/support/TestWorld.h"

using net::quillfen::CountdownTools;
using net::quillfen::EventCenter;
using net::quillfen::Key;
using net::quillfen::MonoTools;
using net::quillfen::StageSession;
using net::quillfen::TimerTools;

namespace {
class StageSessionTest : public ::testing::Test {
protected:
    StageSessionTest() {
        TimerTools::ResetForTests();
        MonoTools::ResetForTests();
        CountdownTools::ResetForTests();
        EventCenter::ResetForTests();
    }
    ~StageSessionTest() override {
        EventCenter::ResetForTests();
        CountdownTools::ResetForTests();
        MonoTools::ResetForTests();
        TimerTools::ResetForTests();
    }
    qftest::TestWorld tw;
    struct Host : engine::Component {};
    engine::Component& host = engine::GameObject::Create("stage").AddComponent<Host>();
};

constexpr Key<int> kStageSessionPing{"StageSessionTestPing"};

engine::Routine CountStageFrames(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::WaitEndOfFrame{};
    }
}
}  // namespace

// Ending a stage ends everything it started, whatever kind of continuation it was.
TEST_F(StageSessionTest, DestroyingItEndsEveryContinuationOfTheStage) {
    auto session = std::make_unique<StageSession>(host, 0.0f);
    int timed = 0, framed = 0, heard = 0, finished = 0, ticks = 0, tweenDone = 0;
    engine::GameObject& block = engine::GameObject::Create("block");
    session->After(0.5f, "timed", [&] { ++timed; });
    session->AfterFrames(3, "framed", [&] { ++framed; });
    session->Listen(kStageSessionPing, "heard", [&](int n) { heard += n; });
    session->Track(engine::Tweens::Move(block.transform(), {10, 0, 0}, 1.0f).OnComplete([&] { ++tweenDone; }));
    session->Run(CountStageFrames(ticks));
    session->StartCountdown(2.0f, {}, session->Bind("out", [&] { ++finished; }), 1);
    const auto lateLoad = session->Bind("load", [&] { ++timed; });  // a loader still holds this

    tw.Step(1);
    EventCenter::Instance().EventTrigger(kStageSessionPing, 2);
    EXPECT_EQ(heard, 2);
    const int ticksBefore = ticks;
    EXPECT_GT(ticksBefore, 0);
    session.reset();

    EventCenter::Instance().EventTrigger(kStageSessionPing, 5);
    lateLoad();
    tw.StepSeconds(3);
    EXPECT_EQ(timed, 0);
    EXPECT_EQ(framed, 0);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(tweenDone, 0);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_FALSE(CountdownTools::Instance().isRunning());
    EXPECT_LT(block.transform().position().x, 10.0f);
}

// The loading curtain is timed on the local clock (as the stage's start is), the wait itself runs
// on the scheduler's real time.
TEST_F(StageSessionTest, TheMinimumLoadingTimeCountsFromTheStageStart) {
    auto session = std::make_unique<StageSession>(host, 2.0f);
    auto pass = [&](double seconds) {
        tw.localClock->AdvanceSeconds(seconds);
        tw.StepSeconds(seconds);
    };
    pass(0.5);
    int lifted = 0;
    session->AfterMinLoading("lift", [&] { ++lifted; });
    pass(1.4);
    EXPECT_EQ(lifted, 0);
    pass(0.2);
    EXPECT_EQ(lifted, 1);

    // Loaded after the minimum: at once. A stage cleared while waiting never lifts.
    session->AfterMinLoading("again", [&] { ++lifted; });
    EXPECT_EQ(lifted, 2);
    auto next = std::make_unique<StageSession>(host, 2.0f);
    next->AfterMinLoading("lift", [&] { ++lifted; });
    next.reset();
    pass(3);
    EXPECT_EQ(lifted, 2);
}

// The host both stage controllers share: clearing ends the session before the scene objects go
// (so nothing of the stage fires while they are torn down), lets the tear-down still read the
// state, and leaves a fresh state behind.
TEST_F(StageSessionTest, AHostEndsTheSessionThenTearsDownThenStartsTheStateAgain) {
    struct State {
        int placed = 0;
        bool flag = false;
    };
    struct Host : net::quillfen::StageHost<State> {
        using StageHost::BeginSession;
        using StageHost::EndSession;
    } stage;
    EXPECT_EQ(stage.session(), nullptr);
    StageSession& s = stage.BeginSession(host, 0.0f);
    EXPECT_EQ(stage.session(), &s);
    int fired = 0;
    s.After(0.1f, "late", [&] { ++fired; });
    stage.placed = 3;
    stage.flag = true;
    bool sessionGoneFirst = false;
    int placedSeen = 0;
    stage.EndSession([&] {
        sessionGoneFirst = stage.session() == nullptr;
        placedSeen = stage.placed;
    });
    EXPECT_TRUE(sessionGoneFirst);
    EXPECT_EQ(placedSeen, 3);
    EXPECT_EQ(stage.placed, 0);
    EXPECT_FALSE(stage.flag);
    tw.StepSeconds(1);
    EXPECT_EQ(fired, 0);
}

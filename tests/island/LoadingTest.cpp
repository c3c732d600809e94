// The start-up loader: from "Startup" to "GameScene" with the counted percentage, and only once
// per process.
#include <gtest/gtest.h>


#include "engine/core/World.h"
#include "island/Loading.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(LoadingTest, TargetPercentFollowsTheLoadAndJumpsAtNinetyPercent) {
    EXPECT_EQ(Loading::TargetPercent(0), 0);
    EXPECT_EQ(Loading::TargetPercent(0.456f), 45);
    EXPECT_EQ(Loading::TargetPercent(0.899f), 89);
    EXPECT_EQ(Loading::TargetPercent(0.9f), 100);
    EXPECT_EQ(Loading::TargetPercent(1), 100);
}

TEST(LoadingTest, StartupOpensGameSceneAfterTheCountReachesOneHundredAndOnlyOnce) {
    Loading::isInit = false;
    qftest::TestWorld tw;
    ASSERT_TRUE(tw.world.LoadSceneImmediate("Startup"));
    Loading* loading = tw.world.Find("Loading")->GetComponent<Loading>();
    ASSERT_NE(loading, nullptr);
    int frames = 0;
    float lastShown = 0;
    while (tw.world.activeScene().name() != "GameScene" && frames < 400) {
        tw.Step();
        ++frames;
        if (tw.world.activeScene().name() == "Startup") {
            // One step a frame at most, never backwards.
            EXPECT_LE(loading->_currProgress - lastShown, 1.0f);
            EXPECT_GE(loading->_currProgress, lastShown);
            lastShown = loading->_currProgress;
        }
    }
    ASSERT_EQ(tw.world.activeScene().name(), "GameScene");
    EXPECT_FLOAT_EQ(lastShown, 99);  // the frame that counts the last point also switches
    // 0.2 s of waiting, then 100 counted frames: the switch cannot come sooner.
    EXPECT_GE(frames, 100 + 12);
    EXPECT_LE(frames, 100 + 12 + 5);
    EXPECT_TRUE(Loading::isInit);

    // Entering the start-up scene again does nothing: no second load.
    ASSERT_TRUE(tw.world.LoadSceneImmediate("Startup"));
    tw.StepSeconds(3);
    EXPECT_EQ(tw.world.activeScene().name(), "Startup");
    EXPECT_FALSE(tw.world.Find("Loading")->GetComponent<Loading>()->loadSceneAsync);
}

}  // namespace

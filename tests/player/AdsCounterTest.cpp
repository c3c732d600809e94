/*
 * Checks the stored advert counts by name across restarts, day changes and clock changes. Restart
 * drops the singleton so that the next Instance call has to load from the file, which shows what
 * was really saved, while the fake clock in env decides which day it is.
 */
#include "player/AdsCounter.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/player/PlayerTestEnv.h"

using engine::DateTime;

namespace {

class AdsCounterTest : public ::testing::Test {
protected:
    // Members are built before this body and destroyed after the destructor's, so both resets run
    // while env is in place.
    AdsCounterTest() { AdsCounter::ResetForTests(); }
    ~AdsCounterTest() override { AdsCounter::ResetForTests(); }
    AdsCounter& Restart() {
        AdsCounter::ResetForTests();
        return AdsCounter::Instance();
    }
    qftest::PlayerTestEnv env{DateTime::FromCivil(2026, 3, 3, 10, 0, 0)};
};

}  // namespace

TEST_F(AdsCounterTest, NamesStartAtTheirDefaultAndChangesAreSaved) {
    auto& ads = AdsCounter::Instance();
    EXPECT_FALSE(engine::Files::Exists(env.file("PlayerAdsData")));  // nothing to save yet
    EXPECT_EQ(ads.GetAdsNum("box", 3), 3);
    // A default only counts for an unknown name: box stays at 3, and 8 is ignored.
    EXPECT_EQ(ads.GetAdsNum("box", 8), 3);
    ads.ChangeAdsNum("box", -1);
    ads.ChangeAdsNum("new", 2);
    auto& again = Restart();
    EXPECT_EQ(again.GetAdsNum("box", 0), 2);
    EXPECT_EQ(again.GetAdsNum("new", 0), 2);
    // 2 plus INT32_MAX stops at the maximum.
    again.ChangeAdsNum("new", INT32_MAX);
    EXPECT_EQ(again.GetAdsNum("new", 0), INT32_MAX);
}

TEST_F(AdsCounterTest, NewDayOfTheYearSetsEveryCountToTen) {
    auto& ads = AdsCounter::Instance();
    ads.GetAdsNum("a", 2);
    ads.GetAdsNum("b", 25);
    env.clock().AdvanceSeconds(3600);
    EXPECT_EQ(Restart().GetAdsNum("a", 0), 2);  // same day
    env.clock().AdvanceDays(1);
    auto& next = Restart();
    EXPECT_EQ(next.GetAdsNum("a", 0), 10);
    EXPECT_EQ(next.GetAdsNum("b", 0), 10);
    EXPECT_EQ(next.data().lastTime, env.clock().Now());
}

TEST_F(AdsCounterTest, QuitAndPauseSaveTheCheckTime) {
    AdsCounter::Instance().OnApplicationPause(true);
    ASSERT_TRUE(engine::Files::Exists(env.file("PlayerAdsData")));
    env.clock().AdvanceSeconds(90);
    Restart().OnApplicationQuit();
    EXPECT_EQ(Restart().data().lastTime, env.clock().Now());
}

TEST_F(AdsCounterTest, MidnightDuringASessionResetsOnceAndAClockSetBackRefillsNothing) {
    env.clock().Set(DateTime::FromCivil(2026, 3, 3, 23, 59, 0));
    auto& ads = Restart();
    ads.GetAdsNum("a", 2);
    env.clock().AdvanceSeconds(120);  // past midnight, still running
    EXPECT_EQ(ads.GetAdsNum("a", 0), 10);
    ads.ChangeAdsNum("a", -1);
    ads.OnApplicationQuit();
    EXPECT_EQ(Restart().GetAdsNum("a", 0), 9);

    const DateTime today = env.clock().Now();
    env.clock().Set(today.AddDays(-1));
    EXPECT_EQ(Restart().GetAdsNum("a", 0), 9);
    // Quitting on the earlier day must not move the saved time back; otherwise the return to today
    // would look like a new day and give 10 instead of 9.
    AdsCounter::Instance().OnApplicationQuit();
    env.clock().Set(today.AddSeconds(60));
    EXPECT_EQ(Restart().GetAdsNum("a", 0), 9);
}

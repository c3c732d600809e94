#include "player/PlayerShopDataCtl.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "player/ShopOffers.h"
#include "tests/player/PlayerTestEnv.h"

using engine::DateTime;

namespace {

class PlayerShopDataCtlTest : public ::testing::Test {
protected:
    PlayerShopDataCtlTest() { PlayerShopDataCtl::ResetForTests(); }
    ~PlayerShopDataCtlTest() override { PlayerShopDataCtl::ResetForTests(); }
    // A later start of the game: the controller loads again from the file.
    PlayerShopDataCtl& Restart() {
        PlayerShopDataCtl::ResetForTests();
        return PlayerShopDataCtl::Instance();
    }
    qftest::PlayerTestEnv env{DateTime::FromCivil(2026, 3, 3, 10, 0, 0)};
};

}  // namespace

TEST_F(PlayerShopDataCtlTest, FirstRunWritesDefaultsWithTheFreeChestTwoDaysAway) {
    auto& shop = PlayerShopDataCtl::Instance();
    EXPECT_TRUE(engine::Files::Exists(env.file("PlayerShopData")));
    EXPECT_EQ(shop.GetDiamonByAdsNum(), 5);
    EXPECT_EQ(shop.GetAdsBoxNum(), 5);
    EXPECT_EQ(shop.GetClassicBoxByAdsNum(), 5);
    EXPECT_EQ(shop.GetClassicBoxNum(), 0);
    EXPECT_TRUE(shop.IsNextAdsBoxFree());
    EXPECT_DOUBLE_EQ(shop.GetFreeDiamondBoxCdTime(), -2 * 86400.0);
    EXPECT_GT(shop.GetDiamonByAdsCdTime(), 0);  // year 1: ready
    EXPECT_EQ(shop.data().PlayerLogOffTime, env.clock().Now());
}

TEST_F(PlayerShopDataCtlTest, DailyResetComesWithALaterDate) {
    auto& shop = PlayerShopDataCtl::Instance();
    shop.GetDiamonByAds();
    shop.GetAdsBox();
    shop.GetClassicBox();
    // By now each value has left its default (4, 4, 1 and false), so a reset that misses one of
    // them shows below.
    shop.ChangeNextAdsBoxFreeMode(false);

    env.clock().Set(DateTime::FromCivil(2026, 3, 3, 23, 0, 0));  // later the same day
    EXPECT_EQ(Restart().GetDiamonByAdsNum(), 4);
    EXPECT_EQ(PlayerShopDataCtl::Instance().GetClassicBoxNum(), 1);

    // From 3 March to 3 April, a check on the day of the month alone would see no change and skip
    // the refill.
    env.clock().Set(DateTime::FromCivil(2026, 4, 3, 9, 0, 0));  // same day number, a month on
    auto& next = Restart();
    EXPECT_EQ(next.GetDiamonByAdsNum(), 5);
    EXPECT_EQ(next.GetAdsBoxNum(), 5);
    EXPECT_EQ(next.GetClassicBoxNum(), 0);
    EXPECT_TRUE(next.IsNextAdsBoxFree());
    EXPECT_EQ(next.data().NextFreeDiamondBoxTime, DateTime::MinValue());  // the free chest is ready
    EXPECT_EQ(next.data().PlayerLogOffTime, env.clock().Now());
    EXPECT_GT(next.GetFreeDiamondBoxCdTime(), 0);

    // Spending the fresh allowance and coming back a moment later gives nothing new.
    next.GetAdsBox();
    // The reset moved the log-off stamp to 3 April, so this start finds the same date and the
    // count stays at 5 - 1 = 4.
    env.clock().AdvanceSeconds(1);
    EXPECT_EQ(Restart().GetAdsBoxNum(), 4);
}

TEST_F(PlayerShopDataCtlTest, AShortFirstSessionDoesNotCountAsAnotherDay) {
    PlayerShopDataCtl::Instance().GetAdsBox();  // played for a moment, then closed
    // No Tick has run, so the only stamp is the one written with the first defaults; it already
    // places this session on 3 March.
    env.clock().AdvanceSeconds(2);
    EXPECT_EQ(Restart().GetAdsBoxNum(), 4);
}

TEST_F(PlayerShopDataCtlTest, OffersSetCountsAndCoolDowns) {
    auto& shop = PlayerShopDataCtl::Instance();
    shop.GetDiamonByAds();
    EXPECT_EQ(shop.GetDiamonByAdsNum(), 4);
    // The wait is 300 s, so the value is -300 right after the claim and 1 once 301 s have gone by.
    EXPECT_DOUBLE_EQ(shop.GetDiamonByAdsCdTime(), -300);
    env.clock().AdvanceSeconds(301);
    EXPECT_DOUBLE_EQ(shop.GetDiamonByAdsCdTime(), 1);

    // The free opening leaves the count at 5 but starts the same 300 s wait.
    shop.GetFreeAdsBox();
    EXPECT_EQ(shop.GetAdsBoxNum(), 5);
    EXPECT_DOUBLE_EQ(shop.GetAdsBoxCdTime(), -300);
    shop.GetClassicBoxByAds();
    EXPECT_EQ(shop.GetClassicBoxByAdsNum(), 4);
    // This moves the ready time to now, hence 0; the claim that follows pushes it two days on, to
    // -172800 s.
    shop.DiamonBoxFreeNow();
    EXPECT_DOUBLE_EQ(shop.GetFreeDiamondBoxCdTime(), 0);
    shop.GetFreeDiamondBox();
    EXPECT_DOUBLE_EQ(shop.GetFreeDiamondBoxCdTime(), -2 * 86400.0);

    // Everything above reached the file.
    auto& again = Restart();
    EXPECT_EQ(again.GetDiamonByAdsNum(), 4);
    EXPECT_EQ(again.GetClassicBoxByAdsNum(), 4);
    EXPECT_DOUBLE_EQ(again.GetFreeDiamondBoxCdTime(), -2 * 86400.0);
}

TEST_F(PlayerShopDataCtlTest, DiamondChestLadder) {
    // Both ends of each step are listed: 9 still gives 303 and 10 moves on to 304, while 50 and
    // 500 share the last step.
    const std::pair<int, int> ladder[] = {{0, 303}, {9, 303}, {10, 304}, {14, 304}, {15, 305},
                                          {29, 305}, {30, 306}, {49, 306}, {50, 307}, {500, 307}};
    for (auto [bought, treasure] : ladder) EXPECT_EQ(PlayerShopDataCtl::ClassicBoxTreasureID(bought), treasure) << bought;
}

TEST_F(PlayerShopDataCtlTest, LogOffStampEveryFiveSecondsOfRunningAndAtPauseAndQuit) {
    auto& shop = PlayerShopDataCtl::Instance();
    const DateTime start = env.clock().Now();
    // The clock jumps first so that an untouched stamp can be told from a fresh one. The five
    // seconds are summed from the Tick arguments, not from the clock: 5 x 1.0 is not yet past 5,
    // and another 0.5 is.
    env.clock().AdvanceSeconds(60);
    for (int i = 0; i < 5; ++i) shop.Tick(1.0f);
    EXPECT_EQ(shop.data().PlayerLogOffTime, start);  // not yet past 5 s
    shop.Tick(0.5f);
    EXPECT_EQ(shop.data().PlayerLogOffTime, env.clock().Now());

    // Each further minute makes the former stamp stale, so a match with the clock cannot come from
    // an earlier write.
    env.clock().AdvanceSeconds(60);
    shop.OnApplicationPause(true);
    EXPECT_EQ(Restart().data().PlayerLogOffTime, env.clock().Now());
    env.clock().AdvanceSeconds(60);
    PlayerShopDataCtl::Instance().OnApplicationQuit();
    EXPECT_EQ(Restart().data().PlayerLogOffTime, env.clock().Now());
}

TEST_F(PlayerShopDataCtlTest, MidnightDuringASessionResetsOnceAndAClockSetBackRefillsNothing) {
    env.clock().Set(DateTime::FromCivil(2026, 3, 3, 23, 59, 50));
    auto& shop = Restart();
    shop.GetAdsBox();
    shop.Tick(1.0f / 60);
    EXPECT_EQ(shop.GetAdsBoxNum(), 4);
    env.clock().AdvanceSeconds(20);  // past midnight, still running
    // The ticks add up to 2/60 s, far short of the 5 s stamp period, so the refill at midnight
    // does not wait for a stamp.
    shop.Tick(1.0f / 60);
    EXPECT_EQ(shop.GetAdsBoxNum(), 5);
    shop.GetAdsBox();
    shop.OnApplicationQuit();
    env.clock().AdvanceSeconds(3600);
    EXPECT_EQ(Restart().GetAdsBoxNum(), 4);  // the new day was had already

    // The device clock goes back a day and forward again: no refill either way.
    const DateTime today = env.clock().Now();
    env.clock().Set(today.AddDays(-1));
    EXPECT_EQ(Restart().GetAdsBoxNum(), 4);
    // This quit happens while the clock shows 3 March and the next start is on 4 March again. The
    // date has moved forward since the quit, yet the count stays at 4 because that day's refill
    // was already given.
    PlayerShopDataCtl::Instance().OnApplicationQuit();
    env.clock().Set(today.AddSeconds(60));
    EXPECT_EQ(Restart().GetAdsBoxNum(), 4);
}

// The free chest's wait counts down with the clock, is the same after a restart, is ready at zero,
// and a clock set back never makes it longer than its two days (it counts on from there).
TEST_F(PlayerShopDataCtlTest, TheFreeChestCountsDownOverRestartsAndAClockSetBack) {
    constexpr double kWait = 2 * 86400.0;
    auto& shop = PlayerShopDataCtl::Instance();
    env.clock().AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(shop.GetFreeDiamondBoxCdTime(), -kWait + 1);
    EXPECT_DOUBLE_EQ(Restart().GetFreeDiamondBoxCdTime(), -kWait + 1);

    env.clock().AdvanceSeconds(-3 * 86400.0);  // set back, while the game runs
    PlayerShopDataCtl::Instance().Tick(1.0f / 60);
    EXPECT_DOUBLE_EQ(PlayerShopDataCtl::Instance().GetFreeDiamondBoxCdTime(), -kWait);
    env.clock().AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(PlayerShopDataCtl::Instance().GetFreeDiamondBoxCdTime(), -kWait + 1);
    EXPECT_DOUBLE_EQ(Restart().GetFreeDiamondBoxCdTime(), -kWait + 1);  // kept as counted

    env.clock().AdvanceSeconds(-10 * 86400.0);  // set back while the game was closed
    EXPECT_DOUBLE_EQ(Restart().GetFreeDiamondBoxCdTime(), -kWait);
    env.clock().AdvanceSeconds(kWait - 1);
    EXPECT_FALSE(ShopOffers::IsFreeDiamondBoxReady());
    env.clock().AdvanceSeconds(1);
    EXPECT_TRUE(ShopOffers::IsFreeDiamondBoxReady());
}

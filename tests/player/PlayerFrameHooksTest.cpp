// The records that save on their own: the shop's log-off stamp every few seconds of running time,
// and the advertisement counters and any failed write at pause and quit, driven by a stepped world.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "player/AdsCounter.h"
#include "player/PlayerShopDataCtl.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"

using engine::DateTime;
using engine::Files;

namespace {

class PlayerFrameHooksTest : public ::testing::Test {
protected:
    PlayerFrameHooksTest() {
        PlayerClock::Set(nullptr);  // the world's clock from here on
        world.localClock->Set(DateTime::FromCivil(2026, 3, 3, 10, 0, 0));
        PlayerShopDataCtl::ResetForTests();
        AdsCounter::ResetForTests();
    }
    ~PlayerFrameHooksTest() override {
        PlayerShopDataCtl::ResetForTests();
        AdsCounter::ResetForTests();
    }
    qftest::TestWorld world;
    qftest::PlayerTestEnv env;
    qftest::PlayerTables tables;
};

}  // namespace

TEST_F(PlayerFrameHooksTest, LogOffStampRunsOnUnscaledFrameTime) {
    auto& shop = PlayerShopDataCtl::Instance();
    const DateTime start = world.localClock->Now();
    EXPECT_EQ(shop.data().PlayerLogOffTime, start);
    world.world.time().timeScale = 0;  // a paused game still counts as running
    world.localClock->AdvanceSeconds(60);
    world.StepSeconds(4);
    EXPECT_EQ(shop.data().PlayerLogOffTime, start);
    world.StepSeconds(1.5);
    EXPECT_EQ(shop.data().PlayerLogOffTime, world.localClock->Now());
    PlayerShopDataCtl::ResetForTests();
    EXPECT_EQ(PlayerShopDataCtl::Instance().data().PlayerLogOffTime, world.localClock->Now());  // it was saved
}

TEST_F(PlayerFrameHooksTest, PauseSavesCountersStampAndWritesThatFailed) {
    auto& shop = PlayerShopDataCtl::Instance();
    AdsCounter::Instance();
    EXPECT_FALSE(Files::Exists(env.file("PlayerAdsData")));

    // The disk refuses the next change; the record waits in memory.
    const auto datas = env.datas();
    std::filesystem::rename(datas, env.root() / "away");
    std::ofstream(datas) << "in the way";
    shop.GetDiamonByAds();
    EXPECT_TRUE(PlayerDataTools::Instance().HasPendingWrites());

    std::filesystem::remove(datas);
    std::filesystem::rename(env.root() / "away", datas);
    world.localClock->AdvanceSeconds(30);
    world.world.SendApplicationPause(true);
    EXPECT_FALSE(PlayerDataTools::Instance().HasPendingWrites());
    EXPECT_TRUE(Files::Exists(env.file("PlayerAdsData")));
    PlayerShopDataCtl::ResetForTests();
    AdsCounter::ResetForTests();
    EXPECT_EQ(PlayerShopDataCtl::Instance().GetDiamonByAdsNum(), 4);
    EXPECT_EQ(PlayerShopDataCtl::Instance().data().PlayerLogOffTime, world.localClock->Now());
    EXPECT_EQ(AdsCounter::Instance().data().lastTime, world.localClock->Now());
}

/*
 * Runs the shop's offers through static ShopOffers calls and checks their effect on two shared
 * singletons, the bag for diamonds and gold and the shop record for allowances and chest counters.
 * The tests set a balance, call an offer, and read both the result and the state, so a refusal is
 * also shown to charge or count nothing. The clock starts at a fixed civil time and is moved by
 * hand, which makes the chest timer predictable.
 */
#include "player/ShopOffers.h"

#include <gtest/gtest.h>

#include "player/KnapsackCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"

using engine::DateTime;
using Result = ShopOffers::Result;

namespace {

class ShopOffersTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them. The
    // singletons are therefore reset before `bag` and `shop` bind to them, and again when the test
    // is over; moving it below those references would reset the objects they already point at.
    struct Fresh {
        Fresh() { Reset(); }
        ~Fresh() { Reset(); }
        static void Reset() {
            KnapsackCtl::ResetForTests();
            PlayerShopDataCtl::ResetForTests();
        }
    } fresh;
    qftest::PlayerTestEnv env{DateTime::FromCivil(2026, 3, 3, 10, 0, 0)};
    qftest::PlayerTables tables;
    KnapsackCtl& bag = KnapsackCtl::Instance();
    PlayerShopDataCtl& shop = PlayerShopDataCtl::Instance();
};

}  // namespace

TEST_F(ShopOffersTest, DiamondsForAdsUseTheDailyAllowance) {
    int64_t granted = 0;
    for (int i = 0; i < 5; ++i) ASSERT_EQ(ShopOffers::DiamondsForAds(&granted), Result::Done);
    // `granted` holds the amount of one call, not a running total: 5 x 50 gives the 250 in the
    // bag.
    EXPECT_EQ(granted, 50);
    EXPECT_EQ(bag.GetDiamond(), 250);
    EXPECT_EQ(ShopOffers::DiamondsForAds(), Result::NoAllowance);
    EXPECT_EQ(bag.GetDiamond(), 250);
    EXPECT_EQ(shop.GetDiamonByAdsNum(), 0);
}

TEST_F(ShopOffersTest, GoldOnlyForDiamondsActuallyTaken) {
    // One diamond short of the price of 20. The refusal must leave all 19 in place, because adding
    // a single diamond is then enough to buy and brings the balance to exactly 0.
    bag.ChangeDiamond(19);
    EXPECT_EQ(ShopOffers::GoldForDiamonds(201), Result::NoDiamond);
    EXPECT_EQ(bag.GetGold(), 0);
    bag.ChangeDiamond(1);
    EXPECT_EQ(ShopOffers::GoldForDiamonds(201), Result::Done);
    EXPECT_EQ(bag.GetDiamond(), 0);
    EXPECT_EQ(bag.GetGold(), 2000);
    EXPECT_EQ(ShopOffers::GoldForDiamonds(202), Result::NotAvailable);
}

TEST_F(ShopOffersTest, AdvertisedChestAlternatesFreeAndAdvertisedTurns) {
    // free, advertisement, free, advertisement ...: only the advertisement turns use the allowance
    for (int turn = 0; turn < 10; ++turn) {
        auto chest = ShopOffers::OpenAdsBox();
        ASSERT_EQ(chest.result, Result::Done) << turn;
        EXPECT_EQ(chest.treasureID, 302);
        // Read after the opening, so it describes the following turn: turn 0 was free and answers
        // false, turn 1 used an advertisement and answers true. Ten turns hold five of each.
        EXPECT_EQ(shop.IsNextAdsBoxFree(), turn % 2 == 1) << turn;
    }
    EXPECT_EQ(shop.GetAdsBoxNum(), 0);
    EXPECT_EQ(ShopOffers::OpenAdsBox().result, Result::Done);  // the free turn still comes
    EXPECT_EQ(ShopOffers::OpenAdsBox().result, Result::NoAllowance);
    // A refused opening does not flip the alternation; the next turn is still an advertised one.
    EXPECT_FALSE(shop.IsNextAdsBoxFree());
}

TEST_F(ShopOffersTest, DiamondChestLadderFreeChestAndAllowance) {
    // The free chest is two days away on a new profile.
    bag.ChangeDiamond(160 * 11);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(ShopOffers::OpenDiamondBox().treasureID, 303);
    EXPECT_EQ(ShopOffers::OpenDiamondBox().treasureID, 304);  // the 11th today
    EXPECT_EQ(bag.GetDiamond(), 0);
    EXPECT_EQ(ShopOffers::OpenDiamondBox().result, Result::NoDiamond);
    // The refused attempt is not counted. Openings by advertisement raise this same counter, which
    // is why it reads 12 below and the chest is again 304.
    EXPECT_EQ(shop.GetClassicBoxNum(), 11);

    EXPECT_EQ(ShopOffers::OpenDiamondBoxByAds().treasureID, 304);
    EXPECT_EQ(shop.GetClassicBoxByAdsNum(), 4);
    EXPECT_EQ(shop.GetClassicBoxNum(), 12);

    // Once the free chest is ready, either button opens it, for nothing, and restarts its timer.
    env.clock().AdvanceDays(2);
    // One second beyond two full days, so the check doesn't rest on the exact boundary.
    env.clock().AdvanceSeconds(1);
    auto free = ShopOffers::OpenDiamondBoxByAds();
    EXPECT_EQ(free.treasureID, 303);
    EXPECT_EQ(shop.GetClassicBoxByAdsNum(), 4);
    EXPECT_FALSE(ShopOffers::IsFreeDiamondBoxReady());
    // The countdown is negative while the chest is waiting: two days of 86400 seconds remain, so
    // -172800.
    EXPECT_DOUBLE_EQ(shop.GetFreeDiamondBoxCdTime(), -2 * 86400.0);
    EXPECT_EQ(ShopOffers::OpenDiamondBox().result, Result::NoDiamond);
}

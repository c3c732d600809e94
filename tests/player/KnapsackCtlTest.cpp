/*
 * Checks the inventory controller's change rules, the events it sends, the file it saves and what
 * it makes of a damaged one. The controller is one shared instance that loads on first use, so a
 * test starts without one, and drops it and loads again to see what was really saved. Item ids and
 * their texts come from the PlayerTables catalog, the file lies in the PlayerTestEnv folder, and
 * the event log keeps names in the order they were sent.
 */
#include "player/KnapsackCtl.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/player/EventLog.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"

using engine::Files;

namespace {

class KnapsackCtlTest : public ::testing::Test {
protected:
    // The members are built before this body and destroyed after the destructor's, so both resets
    // run while the folder, tables and event log exist.
    KnapsackCtlTest() { KnapsackCtl::ResetForTests(); }
    ~KnapsackCtlTest() override { KnapsackCtl::ResetForTests(); }
    // Stands for a new start of the game: the counts it returns were read from the file.
    // Afterwards use this result or Instance(), not a reference taken earlier.
    KnapsackCtl& Restart() {
        KnapsackCtl::ResetForTests();
        return KnapsackCtl::Instance();
    }
    std::string File() const { return Files::ReadWholeFile(env.file("Knapsack")).text; }

    qftest::PlayerTestEnv env;
    qftest::PlayerTables tables;
    qftest::EventLog bus;
    // Refers into bus, so it must stay declared after it.
    std::vector<std::string>& events = bus.seen;
};

}  // namespace

TEST_F(KnapsackCtlTest, FirstRunSavesAnEmptyInventory) {
    KnapsackCtl::Instance();
    EXPECT_EQ(File(), "[]");
}

TEST_F(KnapsackCtlTest, ChangeRulesAndTheirEvents) {
    auto& bag = KnapsackCtl::Instance();
    using Events = std::vector<std::string>;
    EXPECT_FALSE(bag.ChangeItemNum(50003, 0));  // no entry: a change of 0 fails
    EXPECT_FALSE(bag.ChangeItemNum(50003, -1));
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(bag.ChangeItemNum(50003, 5));  // a new entry: no "CheckAutoCompose"
    EXPECT_EQ(events, (Events{"GoldOrDiamondChange", "PackageItemChange"}));
    events.clear();
    // 5 - 10 would fall below zero, so the count stays and no event is sent.
    EXPECT_FALSE(bag.ChangeItemNum(50003, -10));
    EXPECT_EQ(bag.GetDiamond(), 5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(bag.ChangeItemNum(50003, 0));  // with an entry it succeeds and tells
    EXPECT_EQ(events, (Events{"GoldOrDiamondChange", "PackageItemChange"}));
    events.clear();
    // "CheckAutoCompose" came neither with the new entry nor with the change of 0; it takes a gain
    // on an entry already held.
    EXPECT_TRUE(bag.ChangeItemNum(50003, 2));
    EXPECT_EQ(events, (Events{"GoldOrDiamondChange", "PackageItemChange", "CheckAutoCompose"}));
    EXPECT_TRUE(bag.ChangeItemNum(50003, -7));
    EXPECT_EQ(bag.GetDiamond(), 0);

    events.clear();
    EXPECT_TRUE(bag.ChangeGold(300));
    // The first two events are those of any new entry; ChangeGold adds the third, and only when
    // the change succeeds.
    EXPECT_EQ(events, (Events{"GoldOrDiamondChange", "PackageItemChange", "GoldOrDiamondChange"}));
    events.clear();
    EXPECT_FALSE(bag.ChangeGold(-301));
    EXPECT_TRUE(events.empty());
    bag.ChangeToolBlockNum(-1);  // fails, and the tool count is announced anyway
    EXPECT_EQ(events, (Events{"ReflashStageToolsNum"}));
    bag.ChangeReflashBlockNum(2);
    EXPECT_EQ(bag.GetReflashBlockNum(), 2);
    EXPECT_EQ(bag.GetToolBlockNum(), 0);

    // Entries stand in the order they were first gained, not by id, and one that falls to 0 stays.
    // The refused tool change left no entry for 50005.
    EXPECT_EQ(File(), R"([{"id":50003,"name":"钻石","num":0,"desc":"珍贵货币"},)"
                      R"({"id":50002,"name":"金币","num":300,"desc":"通用货币"},)"
                      R"({"id":50004,"name":"刷新道具","num":2,"desc":""}])");
}

TEST_F(KnapsackCtlTest, CountsAre64BitAndNeverWrap) {
    auto& bag = KnapsackCtl::Instance();
    EXPECT_TRUE(bag.ChangeGold(INT64_MAX - 1));
    // One past the maximum is refused; the next line lands exactly on it.
    EXPECT_FALSE(bag.ChangeGold(2));
    EXPECT_TRUE(bag.ChangeGold(1));
    // Read back from the file, so the number must be saved and parsed as an integer: a double
    // cannot hold INT64_MAX exactly.
    EXPECT_EQ(Restart().GetGold(), INT64_MAX);
    EXPECT_EQ(KnapsackCtl::Instance().GetToolBlockNum(), 0);
    KnapsackCtl::Instance().ChangeItemNum(50005, 5'000'000'000);
    EXPECT_EQ(KnapsackCtl::Instance().GetToolBlockNum(), INT_MAX);  // clamped, not wrapped
}

TEST_F(KnapsackCtlTest, IdsOutsideTheCatalogGoToTheBlockBag) {
    auto& bag = KnapsackCtl::Instance();
    engine::LogCapture log;
    EXPECT_FALSE(bag.ChangeItemNum(7, 1));  // nobody takes it: refused, not reported as done
    EXPECT_GE(log.ErrorCount(), 1);
    std::vector<std::pair<int, int64_t>> forwarded;
    // The handler's answer becomes the result of ChangeItemNum, and it is asked even about an id
    // it then refuses.
    bag.SetBlockBagHandler([&](int id, int64_t n) {
        forwarded.push_back({id, n});
        return id == 7;
    });
    EXPECT_TRUE(bag.ChangeItemNum(7, 3));
    EXPECT_FALSE(bag.ChangeItemNum(8, 3));
    EXPECT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(File(), "[]");  // the inventory file is untouched
    // The handler captures forwarded by reference, so it is removed before that local goes away.
    bag.SetBlockBagHandler(nullptr);
}

TEST_F(KnapsackCtlTest, DamagedEntriesAreRepairedOnLoad) {
    // Written before the first Instance(), which loads it. Of two entries with one id the first
    // wins (10, not 99 or 109); a negative or non-numeric count reads as 0.
    Files::WriteAtomic(env.file("Knapsack"),
                       R"([{"id":50002,"num":10},null,{"id":50002,"num":99},{"id":50003,"num":-4},)"
                       R"({"id":60001,"num":"lots"},{"id":77,"num":3}])");
    engine::LogCapture log;
    auto& bag = KnapsackCtl::Instance();
    EXPECT_EQ(bag.GetGold(), 10);
    EXPECT_EQ(bag.GetDiamond(), 0);
    EXPECT_EQ(bag.GetItemNum(60001), 0);
    EXPECT_EQ(bag.GetItemNum(77), 3);  // no longer in the catalog: kept, still readable
    EXPECT_GE(log.ErrorCount(), 3);
}

TEST_F(KnapsackCtlTest, AnExchangeIsOneSaveWithBothSidesOrNothing) {
    auto& bag = KnapsackCtl::Instance();
    ASSERT_TRUE(bag.ChangeDiamond(30));
    struct Case {
        int payID;
        int64_t pay;
        int getID;
        int64_t get;
    };
    const Case refused[] = {
        {KnapsackCtl::DiamondID, 31, KnapsackCtl::GoldID, 100},       // more than is held
        {KnapsackCtl::DiamondID, 0, KnapsackCtl::GoldID, 100},        // nothing paid
        {KnapsackCtl::DiamondID, 10, KnapsackCtl::GoldID, 0},         // nothing got
        {KnapsackCtl::DiamondID, 10, 999999, 100},                    // not a catalog item
        {KnapsackCtl::DiamondID, 10, KnapsackCtl::DiamondID, 100},    // the same item
        {KnapsackCtl::GoldID, 10, KnapsackCtl::DiamondID, 100},       // gold never held
    };
    for (const Case& c : refused) EXPECT_FALSE(bag.Exchange(c.payID, c.pay, c.getID, c.get)) << c.payID << " " << c.pay << " " << c.getID;
    EXPECT_EQ(bag.GetDiamond(), 30);
    EXPECT_EQ(bag.GetGold(), 0);
    ASSERT_TRUE(bag.ChangeGold(INT64_MAX - 5));
    // INT64_MAX - 5 + 6 is one too many. The 10 diamonds could be paid, so the 30 left show that a
    // refused gain takes no payment.
    EXPECT_FALSE(bag.Exchange(KnapsackCtl::DiamondID, 10, KnapsackCtl::GoldID, 6));  // the gain would wrap
    EXPECT_EQ(bag.GetDiamond(), 30);
    // Brings gold back to 0, so that the 2000 below is the exchange alone.
    ASSERT_TRUE(bag.ChangeGold(-(INT64_MAX - 5)));

    events.clear();
    EXPECT_TRUE(bag.Exchange(KnapsackCtl::DiamondID, 20, KnapsackCtl::GoldID, 2000));
    // What a game killed right now would read: both sides.
    KnapsackCtl& after = Restart();
    EXPECT_EQ(after.GetDiamond(), 10);
    EXPECT_EQ(after.GetGold(), 2000);
}

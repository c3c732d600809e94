/*
 * Tests the hero roster: acquiring, the line-up, levels with timed breakthroughs, stars, browsing
 * and exclusives. The Pay methods check and take the cost from the bag, while AcquireHero and
 * HeroLevelUp change the roster without one, which lets tests set up a state cheaply. Limits and
 * costs come from the tables, waits from the settable clock, and results are read through views or
 * the saved file. Both controllers are singletons, so after Restart() the fixture's heroes and bag
 * belong to the earlier instances and must be fetched again.
 */
#include "player/PlayerHeroDataCtl.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "player/KnapsackCtl.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"

using engine::DateTime;
using engine::Files;

namespace {

class PlayerHeroDataCtlTest : public ::testing::Test {
protected:
    static void ResetControllers() {
        PlayerHeroDataCtl::ResetForTests();
        KnapsackCtl::ResetForTests();
    }
    PlayerHeroDataCtl& Restart() {
        ResetControllers();
        return PlayerHeroDataCtl::Instance();
    }
    // The settings are read again only after the reset, so putting the table alone is not enough.
    void SetMaxHeroNum(int n) {
        tables.Put("GameSetting/GameSetting", R"({"MaxHeroNum":)" + std::to_string(n) + "}");
        GameSettingTools::ResetForTests();
    }
    // Dereferences without a check, so it is for ids in the hero table; tests ask GetHeroDataItem
    // directly about unknown ones. It goes through Instance() and so stays usable after Restart().
    PlayerHeroTransData View(int id) { return *PlayerHeroDataCtl::Instance().GetHeroDataItem(id); }

    // Declared first: the controllers start over before `heroes` and `bag` below reach them.
    struct Fresh {
        Fresh() { ResetControllers(); }
        // Declared first also means destroyed last: this runs when the tables and environment are
        // already gone, and leaves no controller from this test for the next one.
        ~Fresh() { ResetControllers(); }
    } fresh;
    qftest::PlayerTestEnv env{DateTime::FromCivil(2026, 3, 3, 10, 0, 0)};
    qftest::PlayerTables tables;
    // Loads the roster while the fixture is being built. A test that writes its own file therefore
    // needs Restart() before the file counts.
    PlayerHeroDataCtl& heroes = PlayerHeroDataCtl::Instance();
    KnapsackCtl& bag = KnapsackCtl::Instance();
};

}  // namespace

TEST_F(PlayerHeroDataCtlTest, ViewOfAHeroNotYetOwned) {
    EXPECT_EQ(Files::ReadWholeFile(env.file("PlayerHeroData")).text,
              R"({"battleHeroIDs":[],"playerHeroItems":[],"haveExclusives":{}})");
    PlayerHeroTransData v = View(8010);
    EXPECT_EQ(v.HP, 120);  // star bonus 1.2 at level 1
    EXPECT_EQ(v.AttackValue, 12);
    EXPECT_EQ(v.DefenseValue, 12);
    EXPECT_EQ(v.fightingCapacity, 456);
    EXPECT_EQ(v.heroPower, 259);  // the star bonus applies a second time
    EXPECT_EQ(v.currentLevel, 1);
    EXPECT_EQ(v.heroStar, 1);
    EXPECT_FALSE(v.isHaveHero);
    EXPECT_EQ(v.HeroQuality, HeroQuality::A);
    EXPECT_EQ(v.armyNum, 3);
    EXPECT_EQ(v.levelUpRequireGold, 100);
    EXPECT_EQ(v.maxLevel, 29);
    EXPECT_EQ(v.heroLevelUpMode, HeroLevelUpMode::NoBreakThrough);  // breakthrough -1 when not owned
    EXPECT_EQ(v.risingStarMode, RisingStarMode::NoResource);
    EXPECT_FALSE(heroes.GetHeroDataItem(9999));
    EXPECT_EQ(heroes.GetHeroPower(9999), 0);
    // The view shows a hero not yet owned as it would start, at level 1 and star 1. The direct
    // getters report the lack of it instead: level 0, breakthrough -1 and the latest possible
    // time.
    EXPECT_EQ(heroes.GetHeroLevel(8010), 0);
    EXPECT_EQ(heroes.GetBreakThroughLevel(8010), -1);
    EXPECT_EQ(heroes.GetBreakThrouchTime(8010), DateTime::MaxValue());
    EXPECT_EQ(heroes.GetBreakThrouchTimeRequireTime(8010), 0);
}

TEST_F(PlayerHeroDataCtlTest, AcquiringCostsFragmentsFirstAndFillsTheLineUp) {
    bag.ChangeItemNum(60001, 9);
    EXPECT_FALSE(heroes.IsCanCtl(8010));
    EXPECT_FALSE(heroes.PayAndAcquireHero(8010));
    // One fragment short of the ten needed: the refusal takes nothing. Exactly ten is enough
    // below.
    EXPECT_EQ(bag.GetItemNum(60001), 9);
    bag.ChangeItemNum(60001, 1);
    EXPECT_TRUE(heroes.IsCanCtl(8010));
    EXPECT_TRUE(heroes.PayAndAcquireHero(8010));
    EXPECT_EQ(bag.GetItemNum(60001), 0);
    EXPECT_FALSE(heroes.PayAndAcquireHero(8010));  // owned already
    auto item = *heroes.GetPlayerHeroItem(8010);
    EXPECT_EQ(item.heroLevel, 1);
    EXPECT_EQ(item.heroStar, 1);
    EXPECT_EQ(item.breakThroughLevel, 0);
    EXPECT_EQ(item.breakThroughTime, env.clock().Now());
    // A newly acquired hero joins the line-up by itself while there is room.
    EXPECT_EQ(heroes.data().battleHeroIDs, std::vector<int>{8010});
    EXPECT_TRUE(View(8010).isOnBattle);
    EXPECT_FALSE(heroes.IsHaveMoreHero(8010));
}

TEST_F(PlayerHeroDataCtlTest, LineUpLimitsAndSwaps) {
    SetMaxHeroNum(2);
    heroes.AcquireHero(8010);
    heroes.AcquireHero(8020);
    heroes.AcquireHero(8030);  // the line-up is full: unchanged
    EXPECT_EQ(heroes.data().battleHeroIDs, (std::vector<int>{8010, 8020}));
    heroes.SetBattleHeroDataItem(8030);  // the last place is given up
    EXPECT_EQ(heroes.data().battleHeroIDs, (std::vector<int>{8010, 8030}));
    heroes.SetBattleHeroDataItem(8030);  // already on it
    heroes.SetBattleHeroDataItem(9999);  // not owned
    EXPECT_EQ(heroes.data().battleHeroIDs, (std::vector<int>{8010, 8030}));
    heroes.UnSelHero(8010);
    heroes.UnSelHero(8030);  // the last hero stays
    EXPECT_EQ(heroes.data().battleHeroIDs, std::vector<int>{8030});
    heroes.RemoveHero(8030);  // someone else takes the place
    // The line-up must not become empty while heroes are owned. 8010 and 8020 both remain, and
    // 8010, acquired first, steps in.
    EXPECT_EQ(heroes.data().battleHeroIDs, std::vector<int>{8010});
    EXPECT_FALSE(heroes.IsHaveHero(8030));

    // The setting is held between 1 and 5: 0 and -3 become 1, 9 becomes 5, and 3 passes unchanged.
    for (auto [setting, limit] : {std::pair{0, 1}, {-3, 1}, {9, 5}, {3, 3}}) {
        SetMaxHeroNum(setting);
        EXPECT_EQ(PlayerHeroDataCtl::LineUpLimit(), limit) << setting;
    }
}

TEST_F(PlayerHeroDataCtlTest, ADamagedRosterIsRepairedOnLoad) {
    Files::WriteAtomic(env.file("PlayerHeroData"),
                       R"({"battleHeroIDs":[9999,8020,8010,8010,8030],)"
                       R"("playerHeroItems":[{"heroID":8010,"heroLevel":5},{"heroID":8010,"heroLevel":9},)"
                       R"({"heroID":8030,"heroLevel":2},{"heroID":9999}]})");
    // The file was changed behind the running controller, so it has to be reloaded before anything
    // saves the old roster over it.
    auto& loaded = Restart();
    EXPECT_EQ(loaded.data().battleHeroIDs, (std::vector<int>{8010, 8030}));  // unknown, unowned, twice: gone
    EXPECT_EQ(loaded.GetHeroLevel(8010), 5);                                // the first item stands
    EXPECT_EQ(loaded.data().playerHeroItems.size(), 3u);                    // 9999 is kept, just not sent out
    // The repair is written back during the load, without waiting for the next change.
    EXPECT_NE(Files::ReadWholeFile(env.file("PlayerHeroData")).text.find(R"("battleHeroIDs":[8010,8030])"),
              std::string::npos);

    Files::WriteAtomic(env.file("PlayerHeroData"), R"({"playerHeroItems":[{"heroID":8020},{"heroID":8010}]})");
    // This file has no line-up at all, so the first hero in the roster, 8020, is sent out.
    EXPECT_EQ(Restart().data().battleHeroIDs, std::vector<int>{8020});  // an owner always has someone to send
    const std::string complete = Files::ReadWholeFile(env.file("PlayerHeroData")).text;
    Restart();
    // Loading a roster that needs no repair must leave its text as it is, so repeated starts do
    // not keep changing the file.
    EXPECT_EQ(Files::ReadWholeFile(env.file("PlayerHeroData")).text, complete);
}

TEST_F(PlayerHeroDataCtlTest, LevelsBreakthroughWaitsAndTheCap) {
    heroes.AcquireHero(8010);
    bag.ChangeGold(100);
    EXPECT_EQ(View(8010).heroLevelUpMode, HeroLevelUpMode::Update);  // gold exactly the cost
    EXPECT_TRUE(heroes.PayAndLevelUp(8010));
    EXPECT_EQ(bag.GetGold(), 0);
    EXPECT_EQ(View(8010).heroLevelUpMode, HeroLevelUpMode::NoResource);
    EXPECT_FALSE(heroes.PayAndLevelUp(8010));
    EXPECT_EQ(heroes.GetHeroLevel(8010), 2);

    // Enough gold for all that follows, so from here on only a breakthrough can stop a level-up.
    // It is saved too: the bag is reloaded by Restart() and still pays for the climb to 20.
    bag.ChangeGold(1'000'000);
    while (heroes.GetHeroLevel(8010) < 9) ASSERT_TRUE(heroes.PayAndLevelUp(8010));
    EXPECT_TRUE(heroes.PayAndLevelUp(8010));  // 9 -> 10 starts the first wait
    EXPECT_EQ(View(8010).heroLevelUpMode, HeroLevelUpMode::NoBreakThrough);
    EXPECT_DOUBLE_EQ(heroes.GetBreakThrouchTimeSurplusTime(8010), 300);
    // Gold is plentiful, so the refusal comes from the breakthrough at level 10 alone.
    EXPECT_FALSE(heroes.PayAndLevelUp(8010));
    EXPECT_EQ(Restart().GetBreakThrouchTimeSurplusTime(8010), 300);  // saved with the level
    auto& h = PlayerHeroDataCtl::Instance();
    env.clock().AdvanceSeconds(300);
    EXPECT_TRUE(h.IsCanCtl(8010));              // due at 0 for the red dot
    EXPECT_FALSE(h.BreakThroughByWaiting(8010));  // the action wants it past
    env.clock().AdvanceSeconds(1);
    // At 300 seconds the remaining time is 0, which the red dot accepts but the action does not.
    // One second later it is -1 and the breakthrough goes through.
    EXPECT_TRUE(h.BreakThroughByWaiting(8010));
    EXPECT_EQ(h.GetBreakThroughLevel(8010), 1);
    while (h.GetHeroLevel(8010) < 20) ASSERT_TRUE(h.PayAndLevelUp(8010));
    EXPECT_DOUBLE_EQ(h.GetBreakThrouchTimeSurplusTime(8010), 600);  // the second wait is longer
    // The required time is the full length of the wait and the surplus time what is left of it, so
    // they are equal just after level 20 is reached.
    EXPECT_DOUBLE_EQ(h.GetBreakThrouchTimeRequireTime(8010), 600);
}

TEST_F(PlayerHeroDataCtlTest, TheLevelCapComesFromTheTopStar) {
    // Planted by hand to reach level 19 without paying for every step. The roster is read by the
    // Restart() below.
    Files::WriteAtomic(env.file("PlayerHeroData"),
                       R"({"battleHeroIDs":[8020],"playerHeroItems":[{"heroID":8020,"heroLevel":19,"heroStar":1,"breakThroughLevel":1},)"
                       R"({"heroID":8030,"heroLevel":1,"heroStar":2}]})");
    auto& h = Restart();
    PlayerHeroTransData v = *h.GetHeroDataItem(8020);
    EXPECT_EQ(v.maxLevel, 19);
    // Level 19 equals the cap, so the hero counts as fully levelled although it still has star 1
    // of 2.
    EXPECT_EQ(v.heroLevelUpMode, HeroLevelUpMode::FullOfGrades);
    EXPECT_FALSE(v.isMaxLevel);  // compared with one above
    // The level is at its cap and the bag has no fragments for a star, so nothing can be done for
    // this hero.
    EXPECT_FALSE(h.IsCanCtl(8020));

    v = *h.GetHeroDataItem(8030);  // no cost rows for its top star: capped from level 1
    EXPECT_EQ(v.heroLevelUpMode, HeroLevelUpMode::FullOfGrades);
    EXPECT_TRUE(v.isMaxLevel);
}

TEST_F(PlayerHeroDataCtlTest, StarsRiseWithFragmentsUpToTheTop) {
    heroes.AcquireHero(8020);
    bag.ChangeItemNum(60002, 35);
    EXPECT_EQ(View(8020).risingStarMode, RisingStarMode::CanRisingStar);
    EXPECT_TRUE(heroes.PayAndRiseStar(8020));
    // Acquiring through AcquireHero was free, so the ten missing fragments are the price of the
    // second star: 35 - 10 = 25.
    EXPECT_EQ(bag.GetItemNum(60002), 25);
    PlayerHeroTransData v = View(8020);
    EXPECT_EQ(v.heroStar, 2);
    EXPECT_EQ(v.HeroQuality, HeroQuality::B);
    EXPECT_EQ(v.HP, 104);  // 1.3 x 80
    EXPECT_EQ(v.risingStarMode, RisingStarMode::FullStar);
    EXPECT_FALSE(heroes.PayAndRiseStar(8020));
    // 25 fragments would pay for another star, but 2 is the top. The check comes before the
    // payment, so none are taken.
    EXPECT_EQ(bag.GetItemNum(60002), 25);

    engine::LogCapture log;
    // Neither call may create a hero that is not owned: both are refused with a log entry, and the
    // roster stays without 8010.
    heroes.HeroRisingStar(8010);
    heroes.HeroLevelUp(8010);
    EXPECT_TRUE(log.Contains("尚未获得英雄"));
    EXPECT_FALSE(heroes.IsHaveHero(8010));
}

TEST_F(PlayerHeroDataCtlTest, BattleOrderIsByLevelAndStableAmongEquals) {
    heroes.AcquireHero(8020);
    heroes.AcquireHero(8010);
    heroes.AcquireHero(8030);
    std::vector<int> order;
    for (const auto& v : heroes.GetBattleHeroDataItems()) order.push_back(v.id);
    // All three are at level 1, so they keep the order of the line-up and are not sorted by id.
    EXPECT_EQ(order, (std::vector<int>{8020, 8010, 8030}));
    heroes.HeroLevelUp(8030);
    order.clear();
    for (const auto& v : heroes.GetBattleHeroDataItems()) order.push_back(v.id);
    // 8030 is now level 2 and moves to the front; the other two, still equal, keep their places.
    EXPECT_EQ(order, (std::vector<int>{8030, 8020, 8010}));
}

TEST_F(PlayerHeroDataCtlTest, BrowsingWrapsWithinOwnedOrNotOwned) {
    // Not owned: 8030 (quality B) before 8010 and 8020 (quality A, by id).
    EXPECT_EQ(heroes.GetNextHeroID(8030), 8010);
    // The ring is 8030, 8010, 8020, so the last one leads back to the first. An unknown id is in
    // no ring and is returned unchanged.
    EXPECT_EQ(heroes.GetNextHeroID(8020), 8030);
    EXPECT_EQ(heroes.GetPreHeroID(8030), 8020);
    EXPECT_EQ(heroes.GetNextHeroID(9999), 9999);
    heroes.AcquireHero(8020);
    EXPECT_EQ(heroes.GetNextHeroID(8020), 8020);  // the only owned one
    // Owning 8020 leaves 8030 and 8010 in the ring of heroes not owned, so 8010 is now its end and
    // wraps to 8030.
    EXPECT_EQ(heroes.GetNextHeroID(8010), 8030);
}

TEST_F(PlayerHeroDataCtlTest, ExclusivesAndTheSkillUnlock) {
    EXPECT_FALSE(heroes.HaveExclusiveByHeroID(8010));
    // An action despite the Get: it records exclusive 7010 as owned. Hero 8010 is never acquired
    // in this test, so exclusives do not depend on the roster.
    heroes.GetExclusiveByeExclusiveID(7010);
    EXPECT_TRUE(heroes.HaveExclusiveByeExclusiveID(7010));
    EXPECT_TRUE(heroes.HaveExclusiveByHeroID(8010));
    // The exclusive can be asked for by its own id, by its hero or by its item, and all three must
    // agree. Item 60001 is a hero fragment and so belongs to no exclusive.
    EXPECT_TRUE(heroes.HaveExclusiveByeExclusiveItemID(61001));
    EXPECT_FALSE(heroes.HaveExclusiveByeExclusiveItemID(60001));
    EXPECT_TRUE(Restart().HaveExclusiveByeExclusiveID(7010));

    auto& h = PlayerHeroDataCtl::Instance();
    KnapsackCtl::Instance().ChangeItemNum(61001, 2);
    EXPECT_FALSE(h.IsUnLockSkill(8010));
    KnapsackCtl::Instance().ChangeItemNum(61001, 1);
    // The amounts add up: 2 of the item are too few, and 2 + 1 = 3 unlock the skill.
    EXPECT_TRUE(h.IsUnLockSkill(8010));
    engine::LogCapture log;
    EXPECT_FALSE(h.IsUnLockSkill(8020));  // its exclusive is missing from the table
    EXPECT_GE(log.ErrorCount(), 1);
}

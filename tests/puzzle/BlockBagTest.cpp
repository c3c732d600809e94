// The saved block bags: fresh profiles, refills, unlocks, counts, and what a reload keeps.
#include <gtest/gtest.h>

#include <set>

#include "config/puzzle/VorlakBagTools.h"
#include "tests/puzzle/PuzzleFixture.h"

namespace puzzletest {
namespace {

struct BlockBag : ProfileFixture {
    qftest::TestWorld tw;  // the shipped tables
    // Drops both bags from memory while the profile folder stays, so the next Instance() has to
    // restore them from what was saved. References taken earlier must not be used afterwards; the
    // tests fetch the instance again.
    void Reload() {
        VorlakBlockBagCtl::ResetForTests();
        VorlakTotalBlockBagCtl::ResetForTests();
    }
};

TEST_F(BlockBag, AFreshProfileHasThreeUsedEmptySlotsAndGivesNoBlocks) {
    auto& bag = VorlakBlockBagCtl::Instance();
    ASSERT_EQ(bag.GetVorlakBlockBagItems().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(bag.GetVorlakBlockBagItems()[static_cast<size_t>(k)].id, k);
        EXPECT_FALSE(bag.GetVorlakBlockBagItems()[static_cast<size_t>(k)].itemData);
    }
    // Empty slots count as used, which is why a new profile offers nothing and the loader returns
    // no blocks.
    EXPECT_FALSE(bag.IsHaveUnUseBlock());
    EXPECT_TRUE(BlockLoader::Instance().LoadBagBlocks().empty());
    // No test code asked for a save: creating the fresh bag already writes its file.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Datas" / "VorlakBlockBag.json"));
    EXPECT_TRUE(bag.IsBlockUsed(7));  // no such slot: nothing to take
}

TEST_F(BlockBag, ARefillTakesThreeOtherGroupsByTheirHeadShapes) {
    // A fixed seed keeps the draws repeatable, and several rounds give a repeated or excluded
    // group more chances to show up.
    engine::Random::Seed(3);
    auto& bag = VorlakBlockBagCtl::Instance();
    const int exShape = 6;  // group 5
    for (int round = 0; round < 5; ++round) {
        // The argument is a shape id, but its whole group is kept out of the draw: shape 6
        // excludes group 5.
        bag.FlashBlock(exShape);
        std::set<int> groups;
        for (const auto& slot : bag.GetVorlakBlockBagItems()) {
            ASSERT_TRUE(slot.itemData);
            EXPECT_FALSE(slot.isUsed);
            EXPECT_EQ(slot.itemData->id, slot.itemData->group);  // the group's own id is its shape
            EXPECT_NE(slot.itemData->group, 5);
            EXPECT_LT(slot.picIndex, static_cast<int>(slot.itemData->picPaths.size()));
            groups.insert(slot.itemData->group);
        }
        // The set merges repeats, so a size of 3 proves that the three slots came from different
        // groups.
        EXPECT_EQ(groups.size(), 3u);
    }
    EXPECT_TRUE(bag.IsHaveUnUseBlock());
    bag.UseBlock(1);
    EXPECT_TRUE(bag.IsBlockUsed(1));
}

TEST_F(BlockBag, AReloadedSlotGetsItsPicturesBackFromTheTable) {
    VorlakBlockBagCtl::Instance().FlashBlock(1);
    // Copied as a plain number because the slot it comes from does not outlive the reload.
    const int shape = VorlakBlockBagCtl::Instance().GetVorlakBlockBagItems()[0].itemData->id;
    Reload();
    const auto& slot = VorlakBlockBagCtl::Instance().GetVorlakBlockBagItems()[0];
    ASSERT_TRUE(slot.itemData);
    EXPECT_EQ(slot.itemData->id, shape);
    EXPECT_FALSE(slot.itemData->picPaths.empty());
    EXPECT_FALSE(slot.isUsed);
}

TEST_F(BlockBag, TheCollectionStartsFromTheTableAndUnlocksByProgress) {
    auto& total = VorlakTotalBlockBagCtl::Instance();
    const auto& rows = VorlakBagTools::Instance().GetAllBagItes();
    // Entries and rows are compared index by index below, so the sizes must match first.
    ASSERT_EQ(total.GetAllBlockBagItems().size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto& e = total.GetAllBlockBagItems()[k];
        EXPECT_EQ(e.id, rows[k].UUID);
        EXPECT_EQ(e.blockID, rows[k].baseID);
        // A row whose threshold is 0 or less is open from the start.
        EXPECT_EQ(e.isUnlock, rows[k].unlcok <= 0);
        EXPECT_EQ(e.num, 0);
    }
    // Unlocking includes the threshold itself: at progress 3 a row asking for 3 opens and one
    // asking for 4 stays locked.
    total.CheckBlockUnlock(3);
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(total.GetAllBlockBagItems()[k].isUnlock, rows[k].unlcok <= 3) << rows[k].UUID;
    Reload();
    // The unlocked state must survive the reload without another CheckBlockUnlock.
    EXPECT_EQ(VorlakTotalBlockBagCtl::Instance().GetBlockBagItem(rows[3].UUID)->isUnlock, rows[3].unlcok <= 3);
}

TEST_F(BlockBag, CountsChangeOnlyForKnownEntriesAndRewardsReachThem) {
    auto& total = VorlakTotalBlockBagCtl::Instance();
    const int id = total.GetAllBlockBagItems().front().id;
    // -1 marks an unknown entry, as 0 is a valid count for a known one.
    EXPECT_EQ(total.GetBlockNum(4242), -1);
    EXPECT_FALSE(total.ChangeBlockNum(4242, 1));
    EXPECT_TRUE(total.ChangeBlockNum(id, 2));
    // The inventory hands ids outside the catalog to the bag.
    EXPECT_TRUE(KnapsackCtl::Instance().ChangeItemNum(id, 3));
    EXPECT_FALSE(KnapsackCtl::Instance().ChangeItemNum(4242, 3));
    EXPECT_EQ(total.GetBlockNum(id), 5);
    // The count is 2 + 3 = 5, so taking 6 would make it negative. The change is refused whole, not
    // cut down to 0, and the reload still finds 5.
    EXPECT_FALSE(total.ChangeBlockNum(id, -6));
    Reload();
    EXPECT_EQ(VorlakTotalBlockBagCtl::Instance().GetBlockNum(id), 5);
}

}  // namespace
}  // namespace puzzletest

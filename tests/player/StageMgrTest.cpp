/*
 * Checks what the stage lookups answer for a small set of tables, including broken list entries, a
 * stage without a map and ids that don't exist. The fixture gives each test a fresh save folder,
 * those tables and a restarted player profile, and the tests then compare the answers with fixed
 * numbers. Those numbers belong to the tables, so a change there has to be carried over here. The
 * last test does its own setup because it must spoil the level plan before anything reads it.
 */
#include "config/stage/StageMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "player/PlayerDataCtl.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"

namespace {

class StageMgrTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the profile restarts when the save folder and
    // the tables are already in place.
    StageMgrTest() { PlayerDataCtl::ResetForTests(); }
    // Runs before the members are destroyed, so the profile is dropped while its save folder still
    // exists.
    ~StageMgrTest() override { PlayerDataCtl::ResetForTests(); }
    qftest::PlayerTestEnv env;
    qftest::PlayerTables tables;
    // Declared last because members are built in this order: the manager must not be asked for
    // before the tables are set up.
    StageMgr& stages = StageMgr::Instance();
};

std::vector<int> Ids(const std::vector<const LevelplanItem*>& items) {
    std::vector<int> ids;
    for (const auto* item : items) ids.push_back(item->id);
    return ids;
}

}  // namespace

TEST_F(StageMgrTest, ChaptersAndTheirStages) {
    EXPECT_EQ(stages.GetTopStageID(), 1);
    EXPECT_EQ(Ids(stages.GetLevelplanItemsByChapter(1)), (std::vector<int>{101, 102, 103, 104, 105}));
    // Answers the stages up to and including 103 by plan order alone; nothing has been passed yet
    // at this point.
    EXPECT_EQ(Ids(stages.GetPassStageNumByChapter(1, 103)), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(stages.GetChapterIDByStageID(102), 1);
    EXPECT_EQ(stages.GetChapterIDByStageID(999), -1);
    EXPECT_EQ(stages.GetChapterFirstStageID(1), 101);
    // The no-stage answer here is INT_MAX, not -1, so a caller that tests only for -1 would take
    // it for a real id.
    EXPECT_EQ(stages.GetChapterFirstStageID(2), INT_MAX);
    // Takes a stage id and tells whether that stage ends its chapter: 105 closes chapter 1, 104
    // does not. Player progress plays no part.
    EXPECT_TRUE(stages.IsPassChapter(105));
    EXPECT_FALSE(stages.IsPassChapter(104));
    EXPECT_TRUE(stages.IsPassChapter(3));

    // 102 is left out on purpose: the profile must list the stages really passed and keep the gap.
    PlayerDataCtl::Instance().PassStage(101);
    PlayerDataCtl::Instance().PassStage(103);
    EXPECT_EQ(Ids(PlayerDataCtl::Instance().GetNowAllPassStageID(1)), (std::vector<int>{101, 103}));
}

TEST_F(StageMgrTest, PlainLookupsAnswerMinusOneForUnknownStages) {
    EXPECT_EQ(stages.GetBalancingPointID(1), 1);
    EXPECT_EQ(stages.GetStagePatchID(1), 11);
    EXPECT_EQ(stages.GetTreasureItemID(1), 401);
    EXPECT_EQ(stages.GetPerfectValue(1), 601);
    EXPECT_EQ(stages.GetFightSceneID(1), 3501);
    // A lookup can join this list only if it takes an int, returns an int and is const.
    for (int (StageMgr::*lookup)(int) const : {&StageMgr::GetBalancingPointID, &StageMgr::GetStagePatchID,
                                               &StageMgr::GetTreasureItemID, &StageMgr::GetPerfectValue,
                                               &StageMgr::GetFightSceneID, &StageMgr::GetStageBlockNum,
                                               &StageMgr::GetStageMaxWidthOrHeigh})
        EXPECT_EQ((stages.*lookup)(999), -1);
    EXPECT_EQ(stages.GetStageName(999), "");
    EXPECT_EQ(stages.GetStageBoss(999), nullptr);
    EXPECT_EQ(stages.GetStageBossIslandMonsters(999), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(stages.GetStageBossIslandData(999), nullptr);
    EXPECT_TRUE(log.Contains("传入关卡ID错误999"));
    ASSERT_NE(stages.GetStageBossIslandData(1), nullptr);
}

TEST_F(StageMgrTest, MapsBlocksAndTheCroppedTarget) {
    EXPECT_EQ(stages.GetStageName(1), "小岛");
    EXPECT_EQ(stages.GetStageBlockNum(1), 5);  // "1,2,,x,99": five entries as written
    EXPECT_EQ(stages.GetStageBlockNum(2), 1);  // an empty list is one empty entry
    engine::LogCapture log;
    auto blocks = stages.GetBlockDatasByID(1);  // the empty, the non-number and the unknown are skipped
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->id, 1);
    EXPECT_EQ(blocks[1]->id, 2);
    // One error for each skipped entry: the empty one, "x" and 99.
    EXPECT_GE(log.ErrorCount(), 3);

    // Cells span rows 2..4 and columns 1..5: a 3 x 5 crop.
    const IntGrid crop = stages.GetReportIslandData(1);
    EXPECT_EQ(crop, (IntGrid{{1, 0, 0, 0, 1}, {0, 1, 1, 0, 0}, {1, 0, 0, 1, 0}}));
    // The longer side of the crop: max(3, 5) = 5.
    EXPECT_EQ(stages.GetStageMaxWidthOrHeigh(1), 5);
    EXPECT_EQ(stages.GetTargetIslandData(1).size(), 10u);

    // A map without cells, and a stage whose map is missing.
    EXPECT_TRUE(stages.GetReportIslandData(2).empty());
    // 0 means a map without cells and -1 no map at all, so callers can tell the two apart.
    EXPECT_EQ(stages.GetStageMaxWidthOrHeigh(2), 0);
    EXPECT_EQ(stages.GetStageMaxWidthOrHeigh(103), -1);
    // A missing map still gives a full 10 x 10 grid of zeros, so code that indexes cells needs no
    // special case.
    EXPECT_EQ(stages.GetTargetIslandData(103), IntGrid(10, std::vector<int>(10, 0)));
    EXPECT_TRUE(stages.GetReportIslandData(103).empty());
    EXPECT_TRUE(stages.GetBlockDatasByID(103).empty());
}

TEST_F(StageMgrTest, OneRecordCarriesWhatTheSingleLookupsAnswer) {
    EXPECT_EQ(stages.GetStage(999), nullptr);
    engine::LogCapture log;
    const auto stage = stages.GetStage(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->id, 1);
    EXPECT_EQ(stage->plan.BalancingPointID, stages.GetBalancingPointID(1));
    EXPECT_EQ(stage->fightSceneID(), stages.GetFightSceneID(1));
    ASSERT_TRUE(stage->map);
    // The record holds the whole grid, not the crop; only maxExtent is measured on the cropped
    // part.
    EXPECT_EQ(stage->map->MapData, stages.GetTargetIslandData(1));
    ASSERT_EQ(stage->blocks.size(), 2u);  // the same skips as GetBlockDatasByID
    EXPECT_EQ(stage->blocks[1].id, 2);
    EXPECT_EQ(stage->maxExtent, 5);
    ASSERT_TRUE(stage->bossIsland);
    EXPECT_EQ(stage->bossIsland->id, stages.GetStageBossIslandData(1)->id);

    const auto mapless = stages.GetStage(103);  // a plan record without a map
    ASSERT_NE(mapless, nullptr);
    // A missing map does not make the record null, so map has to be checked separately before use.
    EXPECT_FALSE(mapless->map);
    EXPECT_TRUE(mapless->blocks.empty());
    EXPECT_EQ(mapless->maxExtent, -1);
}

TEST_F(StageMgrTest, BossIslandListsAndThePuzzleEnemyComeFromTheLevelPlan) {
    const auto* bosses = stages.GetStageBoss(1);
    ASSERT_NE(bosses, nullptr);
    ASSERT_EQ(bosses->size(), 1u);
    EXPECT_EQ((*bosses)[0].data.ID, 2101);
    // A known stage without monsters gives an empty list, while an unknown stage gives null.
    EXPECT_TRUE(stages.GetStageBossIslandMonsters(1)->empty());  // "3001": only the puzzle enemy

    const auto* monsters = stages.GetStageBossIslandMonsters(2);
    ASSERT_EQ(monsters->size(), 2u);
    EXPECT_EQ((*monsters)[0].data.ID, 2001);
    // Entries are kinds, not single monsters: two entries here, the first standing for two of
    // 2001.
    EXPECT_EQ((*monsters)[0].num, 2);
    EXPECT_EQ((*monsters)[1].data.ID, 2002);

    ASSERT_TRUE(stages.GetLevelplanItem(1)->enemyData);
    EXPECT_EQ(stages.GetLevelplanItem(1)->enemyData->ID, 3001);
    EXPECT_FALSE(stages.GetLevelplanItem(3)->enemyData);  // "x": no enemy, and the plan still loads
    // Stages 1 to 3 and 101 to 105, so the bad enemy entry of stage 3 cost no record.
    EXPECT_EQ(stages.GetAllLevelplanItems().size(), 8u);
}

TEST_F(StageMgrTest, ChapterChestsSitAtTheirProgressBarPositions) {
    // Keys are zero-based places within the chapter: of 101 to 105, stage 102 is at 1, 104 at 3
    // and 105 at 4.
    EXPECT_EQ(stages.GetChapterBoxIndexs(1), (std::map<int, int>{{1, 102}, {3, 104}, {4, 105}}));  // 105: no member = 0
    EXPECT_EQ(stages.GetChapterBoxIndexs(0), (std::map<int, int>{{2, 3}}));
    EXPECT_TRUE(stages.GetChapterBoxIndexs(7).empty());
}

TEST_F(StageMgrTest, WinRewardIsGoldThenTheChestDraw) {
    ReportReward reward = stages.GetReportReward(1);
    EXPECT_EQ(reward.stageID, 1);
    EXPECT_EQ(reward.xp, 10);
    // The same 100 gold appears again as the first reward item, so paying out both would pay it
    // twice.
    EXPECT_EQ(reward.coin, 100);
    ASSERT_EQ(reward.rewardItems.size(), 2u);
    EXPECT_EQ(reward.rewardItems[0].itemId, 50002);
    EXPECT_EQ(reward.rewardItems[0].num, 100);
    ASSERT_TRUE(reward.rewardItems[0].gameItem);
    EXPECT_EQ(reward.rewardItems[0].gameItem->name, "金币");
    EXPECT_EQ(reward.rewardItems[1].itemId, 60001);
    EXPECT_EQ(reward.rewardItems[1].num, 5);

    ASSERT_EQ(stages.GetReportReward(2).rewardItems.size(), 1u);  // coin 0: no gold
    EXPECT_EQ(stages.GetReportReward(2).rewardItems[0].itemId, 60001);
    EXPECT_TRUE(stages.GetReportReward(3).rewardItems.empty());  // no chest
    EXPECT_TRUE(stages.GetReportReward(999).rewardItems.empty());

    ReportReward special = stages.GetSpecialReportReward(1);
    ASSERT_EQ(special.rewardItems.size(), 1u);
    EXPECT_EQ(special.rewardItems[0].itemId, 50003);
    EXPECT_EQ(special.xp, 0);
}

// Not a fixture test, since the fixture asks for the manager before a test body could replace the
// table.
TEST(StageMgrEmpty, AMissingLevelPlanAnswersWithoutCrashing) {
    qftest::PlayerTestEnv env;
    qftest::PlayerTables tables;
    tables.Put("levelplan", "{broken");
    // Both resets follow Put, so that neither singleton answers from a plan read earlier.
    StageMgr::ResetForTests();
    PlayerDataCtl::ResetForTests();
    EXPECT_EQ(StageMgr::Instance().GetTopStageID(), -1);
    // An empty plan counts as complete, so this value alone does not prove that a stage was
    // passed.
    EXPECT_EQ(PlayerDataCtl::Instance().GetNextStageID(), PlayerDataCtl::CampaignComplete);
    // With no stages the share is a plain 0; a 0/0 would give NaN, which fails this comparison.
    EXPECT_EQ(PlayerDataCtl::Instance().GetChapterStageProgres(), 0.0f);
    PlayerDataCtl::ResetForTests();
}

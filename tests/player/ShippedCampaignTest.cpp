// The shipped campaign through the player's records: every stage can be reached, played and
// passed in order until the campaign reports itself complete, with maps, blocks and boss lists.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "player/PlayerDataCtl.h"
#include "config/stage/StageMgr.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"

TEST(ShippedCampaign, EveryStageIsReachedInOrderUntilTheCampaignIsComplete) {
    qftest::PlayerTestEnv env;
    engine::Resources::Get().SetRoot(qftest::AssetsDir());
    // Comes after SetRoot so that the tables read from here on are the shipped ones and not those
    // an earlier test left loaded.
    qftest::PlayerTables::ResetTables();
    PlayerDataCtl::ResetForTests();

    engine::LogCapture log;
    auto& stages = StageMgr::Instance();
    auto& profile = PlayerDataCtl::Instance();
    const auto& plan = stages.GetAllLevelplanItems();
    ASSERT_FALSE(plan.empty());

    size_t played = 0;
    for (int next = profile.GetNextStageID(); next != PlayerDataCtl::CampaignComplete; next = profile.GetNextStageID()) {
        // PassStage is what moves the loop on. If it failed to, the loop would never end, so one
        // round more than the plan has stages stops the test.
        ASSERT_LT(played, plan.size()) << "the campaign goes round in circles";
        ASSERT_EQ(next, plan[played].id) << "stage " << played << " of the plan is skipped or out of order";
        ASSERT_NE(stages.GetStageMap(next), nullptr) << next;
        // The block count takes entries as written while the lookup skips those it can't resolve,
        // so equal numbers mean that each listed block exists.
        EXPECT_EQ(int(stages.GetBlockDatasByID(next).size()), stages.GetStageBlockNum(next)) << next;
        EXPECT_GT(stages.GetStageMaxWidthOrHeigh(next), 0) << next;
        EXPECT_FALSE(stages.GetStageBoss(next)->empty()) << "stage " << next << " has no boss to beat";
        EXPECT_TRUE(stages.GetLevelplanItem(next)->enemyData) << next;
        EXPECT_NE(stages.GetStageBossIslandData(next), nullptr) << next;
        profile.PassStage(next);
        ++played;
    }
    // Catches a campaign that reports itself complete too early, which ends the loop without a
    // failure inside it.
    EXPECT_EQ(played, plan.size());
    for (const auto& item : plan) EXPECT_TRUE(profile.IsPassChapter(item.Chapter)) << item.Chapter;
    EXPECT_FLOAT_EQ(profile.GetChapterStageProgres(), 1.0f);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.lines().empty() ? "" : log.lines().front().text);

    // Later tests in this process must not meet the passed stages or the shipped tables.
    PlayerDataCtl::ResetForTests();
    qftest::PlayerTables::ResetTables();
}

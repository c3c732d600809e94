/*
 * Covers chest rewards, from the weighted pick up to whole chest rows, and the ladder of player
 * levels. PickIndex takes the drawn number as an argument, so its limits can be tested exactly.
 * GetRandomTreasure draws by itself, so the chest test asserts what holds for whichever entry
 * wins. The ladder test goes through one table of XP totals and compares four answers for each,
 * including totals below zero and at the end of the int64_t range.
 */
#include "tests/config/ConfigFixture.h"

#include "config/shop/TreasureTools.h"
#include "config/shop/UserLevelTools.h"

namespace {

using RewardTables = ConfigFixture;

// Ids count up from 1 in list order and the last field stays 1, so a case is described by its
// weights alone.
std::vector<TreasureRandomItem> Weights(std::vector<int> weights) {
    std::vector<TreasureRandomItem> items;
    for (size_t k = 0; k < weights.size(); ++k) items.push_back({static_cast<int>(k) + 1, weights[k], 1});
    return items;
}

// The draw r in [0, S] picks the first k with r <= the running sum: the first entry has one more outcome.
TEST(WeightedDraw, PicksByRunningSums) {
    struct Case {
        std::vector<int> weights;
        int64_t r;
        std::optional<size_t> picked;
    };
    // For weights 3, 0, 2 the running sums are 3, 3, 5: a draw of 3 picks index 0 and a draw of 4
    // picks index 2, so the zero weight in the middle is passed over. In front it can win: weights
    // 0, 5 have sums 0, 5, and a draw of 0 picks index 0.
    const std::vector<Case> cases = {
        {{1, 1}, 0, 0}, {{1, 1}, 1, 0}, {{1, 1}, 2, 1},
        {{0, 5}, 0, 0}, {{0, 5}, 1, 1}, {{0, 5}, 5, 1},
        {{3, 0, 2}, 3, 0}, {{3, 0, 2}, 4, 2},
        {{}, 0, std::nullopt},         // nothing to draw from
        {{0, 0}, 0, std::nullopt},     // all weight zero
        {{1, 1}, 3, std::nullopt},     // outside [0, S]
        {{1, 1}, -1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TreasureTools::PickIndex(Weights(c.weights), c.r), c.picked) << c.r;
}

TEST_F(RewardTables, ChestsParseTheirContentsAndDrawSafely) {
    Write("Json/GameItems/GameItems", R"([{"id": 50002, "name": "金币", "prefabPath": "Textures/icon/100"}])");
    Write("Json/Treasure", R"([
        {"id": 401, "value": "50002,60,200;50003,20,20;60001,20,5", "num": 1},
        {"id": 402, "value": "50002,1,5;;50003,x,1;50004,2;50005,-3,1", "num": 2},
        {"id": 403, "value": "50002,0,1;50003,0,1", "num": 1},
        {"id": 404, "value": "", "num": 1},
        {"id": 405, "value": "7,10,1", "num": 1}])");
    engine::LogCapture log;
    const auto& chests = TreasureTools::Instance();
    EXPECT_EQ(chests.GetTreasureItem(401)->treasureRandomItems.size(), 3u);
    const auto& bad = chests.GetTreasureItem(402)->treasureRandomItems;  // the good pieces stay
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[1].id, 50005);
    // The -3 is raised to 0, which keeps the running sums from going down.
    EXPECT_EQ(bad[1].weight, 0);
    EXPECT_EQ(log.ErrorCount(), 4);
    EXPECT_TRUE(log.Contains("Json/Treasure: 宝箱 402: 奖励 \"50004,2\" 应为 物品ID,权重,数量"));

    for (int i = 0; i < 50; ++i) {
        auto reward = chests.GetRandomTreasure(401);
        ASSERT_TRUE(reward);
        EXPECT_TRUE(reward->itemId == 50002 || reward->itemId == 50003 || reward->itemId == 60001);
        // Of the three possible rewards only 50002 has a catalog row, so only that one brings a
        // gameItem along.
        EXPECT_EQ(reward->gameItem.has_value(), reward->itemId == 50002);
    }
    // Three ways to get no reward: entries whose weights add up to 0, a chest without entries, and
    // an unknown chest id.
    EXPECT_FALSE(chests.GetRandomTreasure(403));
    EXPECT_FALSE(chests.GetRandomTreasure(404));
    EXPECT_FALSE(chests.GetRandomTreasure(999));
    // An id that is not a catalog item (a block-bag entry) is still granted by id.
    EXPECT_EQ(chests.GetRandomTreasure(405)->itemId, 7);
    EXPECT_FALSE(chests.GetRandomTreasure(405)->gameItem);

    EXPECT_EQ(chests.GetDistinctRewardCount(401), 3);
    EXPECT_EQ(chests.GetDistinctRewardCount(402), 1);  // the weight-0 entry after the first never wins
    EXPECT_EQ(chests.GetDistinctRewardCount(403), 0);
}

TEST_F(RewardTables, PlayerLevelLadder) {
    Write("Json/userlevel", R"([{"id": 1, "level": 1, "xp": 100}, {"id": 2, "level": 2, "xp": 200}])");
    const auto& ladder = UserLevelTools::Instance();
    struct Case {
        int64_t total;
        int level;
        int64_t inLevel;
        float progress;
        int64_t needed;
    };
    // Level 1 takes 100 XP and level 2 another 200, so level 2 starts at a total of 100 and level
    // 3 at 300. A total of 299 is 199 into level 2, which is 199 / 200 = 0.995, with 1 XP to go.
    // Level 3 has no row and answers 0 for XP, progress and need. For INT64_MIN the need would
    // pass the int64_t range and stops at INT64_MAX.
    const std::vector<Case> cases = {
        {0, 1, 0, 0.0f, 100},    {100, 2, 0, 0.0f, 200},        {299, 2, 199, 0.995f, 1},
        {300, 3, 0, 0.0f, 0},    {1'000'000'000'000LL, 3, 0, 0.0f, 0}, {-5, 1, -5, 0.0f, 105},
        {INT64_MIN, 1, INT64_MIN, 0.0f, INT64_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ladder.GetCurrentLevel(c.total), c.level) << c.total;
        EXPECT_EQ(ladder.GetPlayerCurrentLevelXP(c.total), c.inLevel) << c.total;
        EXPECT_NEAR(ladder.GetPlayerLevelUpProgress(c.total), c.progress, 1e-6) << c.total;
        EXPECT_EQ(ladder.GetUpdateRequireXP(c.total), c.needed) << c.total;
    }
    // The arguments are the current total and the gain: 99 + 1 reaches level 2 at 100, while 100 +
    // 199 = 299 stays one short of level 3.
    EXPECT_TRUE(ladder.IsPlayerUpdate(99, 1));
    EXPECT_FALSE(ladder.IsPlayerUpdate(100, 199));
    EXPECT_TRUE(ladder.IsPlayerUpdate(100, INT64_MAX));  // saturates instead of wrapping
}

}  // namespace

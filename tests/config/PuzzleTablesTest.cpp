/*
 * Runs the puzzle tables through their loaders: block shapes, boards, bag entries, hero exclusives
 * and dialog lines. Lookups by id or star total are compared with exact rows. Random draws are
 * checked for giving a result at all, for being one of the possible answers, or on a table with a
 * single candidate, so no test depends on the random generator. Shape pictures also need the
 * GameItems table, since their paths are looked up there.
 */
#include "tests/config/ConfigFixture.h"

#include "config/puzzle/BaseBlockDataTools.h"
#include "config/puzzle/CarDataTools.h"
#include "config/puzzle/EatDialogTools.h"
#include "config/puzzle/VorlakBagTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"

namespace {

using PuzzleTables = ConfigFixture;

// The text is split at semicolons into groups and at commas into numbers. The same problems list
// goes through the three calls, so it must still be empty after the first two. The last call then
// adds one entry for "a" and one for "b", and the group that held nothing but "b" is dropped
// instead of being kept empty.
TEST(PuzzleGroups, ParseSkipsEmptyPieces) {
    std::vector<std::string> problems;
    EXPECT_EQ(CarDataTools::ParseGroups("1,5;9,13;", "t", &problems), (std::vector<std::vector<int>>{{1, 5}, {9, 13}}));
    EXPECT_EQ(CarDataTools::ParseGroups(";;1,,2;", "t", &problems), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(CarDataTools::ParseGroups("1,a;b", "t", &problems), (std::vector<std::vector<int>>{{1}}));
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(PuzzleTables, ShapePicturesKeepEmptySlots) {
    Write("Json/GameItems/GameItems", R"([{"id": 2501, "prefabPath": "p/2501"}, {"id": 2502, "prefabPath": "p/2502"}])");
    Write("Json/basedata", R"([{"id": 1, "PicID": "2501,,2502", "group": 1, "Rotate": 2},
                               {"id": 2, "PicID": "2501,x", "group": 1, "Rotate": 1},
                               {"id": 5, "PicID": "", "group": 5},
                               {"id": 999, "PicID": "2502", "group": 999}])");
    engine::LogCapture log;
    const auto& shapes = BaseBlockDataTools::Instance();
    const BaseBlockDataItem* s = shapes.GetBaseBlockDataItem(1);
    // A picture's position in the list carries meaning, so a gap becomes id 0 and the later ids do
    // not move up. picPaths has the same length and order as picIDs.
    EXPECT_EQ(s->picIDs, (std::vector<int>{2501, 0, 2502}));
    EXPECT_EQ(s->picPaths, (std::vector<std::string>{"p/2501", "", "p/2502"}));
    // An entry that is not a number is treated like a gap, with a message, and the row still
    // loads.
    EXPECT_EQ(shapes.GetBaseBlockDataItem(2)->picIDs, (std::vector<int>{2501, 0}));
    EXPECT_TRUE(log.Contains("Json/basedata: 方块 2: PicID 项 \"x\" 不是数字"));
    EXPECT_EQ(shapes.GetToolBlockDataItem()->id, 999);
    // Rows 1 and 2 share group 1, which is listed once.
    EXPECT_EQ(shapes.GetAllGroupIds(), (std::vector<int>{1, 5, 999}));
    EXPECT_NE(shapes.GetRandomBaseBlockDataItem(), nullptr);
}

TEST_F(PuzzleTables, EmptyTablesDrawNothing) {
    Write("Json/basedata", "[]");
    Write("Json/cardata", R"([{"id": 1, "StarValue": 0, "GroupBaseID": ""}])");
    Write("Json/Dialog/EatDialog", "[]");
    EXPECT_EQ(BaseBlockDataTools::Instance().GetRandomBaseBlockDataItem(), nullptr);
    EXPECT_EQ(BaseBlockDataTools::Instance().GetToolBlockDataItem(), nullptr);
    // Board 1 exists but has no groups, and board 2 does not exist. Both answer nullptr, so
    // callers need one check before using the group.
    EXPECT_EQ(CarDataTools::Instance().GetRandomBlockGroup(1), nullptr);
    EXPECT_EQ(CarDataTools::Instance().GetRandomBlockGroup(2), nullptr);
    EXPECT_EQ(EatDialogTools::Instance().GetRandomEatDialog(), "");
}

TEST_F(PuzzleTables, BoardsByStarTotal) {
    // The rows are deliberately out of order, because the search by star total relies on the
    // loader's sorting.
    Write("Json/cardata", R"([{"id": 3, "StarValue": 25, "GroupBaseID": "1"}, {"id": 1, "StarValue": 0, "GroupBaseID": "1,5;9,13;"},
                              {"id": 2, "StarValue": 10, "GroupBaseID": "5"}])");
    const auto& boards = CarDataTools::Instance();
    EXPECT_EQ(boards.carDataItems().front().id, 1);  // sorted by StarValue
    // The board with the highest StarValue not above the total is chosen: 24 stars still give
    // board 2 (from 10), and 25 give board 3.
    for (auto [stars, board] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {24, 2}, {25, 3}, {30, 3}})
        EXPECT_EQ(boards.GetCarDataItemByStarNum(stars)->id, board) << stars;
    EXPECT_EQ(boards.GetCarDataItemByStarNum(-3)->id, 1);  // below every board: the lowest
    EXPECT_EQ(boards.GetCarDataItem(1)->carBlocks, (std::vector<std::vector<int>>{{1, 5}, {9, 13}}));
    const auto* group = boards.GetRandomBlockGroup(1);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(*group == std::vector<int>({1, 5}) || *group == std::vector<int>({9, 13}));
}

TEST_F(PuzzleTables, BagExclusivesAndLines) {
    Write("Json/bag", R"([{"UUID": 5, "baseID": 1, "unlcok": 0}, {"UUID": 6, "baseID": 5, "unlcok": 101}, {"UUID": 7, "baseID": 1}])");
    Write("Json/exclusive", R"([{"id": 7010, "name": "专属", "unclock": 10, "value": 0.1, "itemId": 61001}])");
    Write("Json/Dialog/EatDialog", R"([{"id": 1, "msg": "喵～想吃小鱼干"}])");
    // Entries 5 and 7 both have baseID 1, and the first in the file is the answer.
    EXPECT_EQ(VorlakBagTools::Instance().GetBagItemByBlockID(1)->UUID, 5);
    EXPECT_EQ(VorlakBagTools::Instance().GetBagItemByID(6)->unlcok, 101);
    EXPECT_EQ(VorlakBagTools::Instance().GetAllBagItes().size(), 3u);
    // This lookup goes by itemId 61001 and finds row 7010, while the next one goes by the row's
    // own id.
    EXPECT_EQ(VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItemByItemID(61001)->id, 7010);
    EXPECT_EQ(VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(7020), nullptr);
    EXPECT_EQ(EatDialogTools::Instance().GetRandomEatDialog(), "喵～想吃小鱼干");
}

}  // namespace

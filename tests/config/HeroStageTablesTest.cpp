/*
 * Feeds small hand-written JSON tables to the hero, chapter and boss island loaders and compares
 * what their lookups answer. A test first writes the files it needs and then calls Instance(),
 * because the rows come from what is on disk when the loader reads. Where load messages matter, an
 * engine::LogCapture is created before that first call so that it sees them. Several cases concern
 * gaps: a level without a cost row, a chapter without pictures, a part without a catalog item.
 */
#include "tests/config/ConfigFixture.h"

#include <climits>

#include "config/hero/HeroDataTools.h"
#include "config/hero/HeroLevelCostTools.h"
#include "config/hero/HeroSkillDataTools.h"
#include "config/hero/HeroStarTools.h"
#include "config/stage/ChapterDataTools.h"
#include "config/stage/StageBossIslandDataTools.h"

namespace {

using HeroAndStageTables = ConfigFixture;

TEST_F(HeroAndStageTables, HeroMembersWithTheirOwnNames) {
    Write("Json/hero", R"([{"Id": 8010, "HeroName": "加特林队长", "HP": 800, "Grow": 0.1, "notuer": 1, "skill1": 9011}])");
    Write("Json/heroLevelCost", R"([{"ID": 1, "level": 1, "Star": 1, "coin": 100}, {"ID": 2, "level": 2, "Star": 1, "coin": 200},
                                    {"ID": 3, "level": 3, "Star": 2, "coin": 300}])");
    Write("Json/heroStar", R"([{"ID": 1, "star": 1, "item": 10, "Quality": 1, "Grow": 0}, {"ID": 2, "star": 2, "Quality": 5}])");
    Write("Json/HeroSkill", R"([{"ID": 9011, "skillType": 1, "CD": 5, "skillTarget": 1, "desc": "弹幕扫射"}])");
    const HeroDataItem* hero = HeroDataTools::Instance().GetHeroDataItem(8010);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->HeroName, "加特林队长");
    EXPECT_EQ(hero->notuer, NotuerType::Real);
    const auto& costs = HeroLevelCostTools::Instance();
    EXPECT_EQ(costs.GetLevelUpRequireGold(2), 200);
    EXPECT_EQ(costs.GetLevelUpRequireGold(3), 300);
    // Level 4 has no cost row. INT_MAX makes the upgrade dearer than a smaller gold balance can
    // pay, where 0 would make it free.
    EXPECT_EQ(costs.GetLevelUpRequireGold(4), INT_MAX);
    // The answer is one past the highest level listed for the star: star 1 has levels 1 and 2,
    // which gives 3, and star 2 has level 3, which gives 4.
    EXPECT_EQ(costs.GetStarMaxLevel(1), 3);
    EXPECT_EQ(costs.GetStarMaxLevel(2), 4);
    // With no row for star 5 the highest level is still INT_MIN, and the same plus one is applied
    // to it.
    EXPECT_EQ(costs.GetStarMaxLevel(5), INT_MIN + 1);
    EXPECT_EQ(HeroStarTools::Instance().GetHeroStarItemByStar(2)->Quality, HeroQuality::SS);
    EXPECT_EQ(HeroSkillDataTools::Instance().GetHeroSkillData(9011)->skillType, SkillType::InitiativeSkill);
}

TEST_F(HeroAndStageTables, PicturesAreReadForEveryChapterButTheLast) {
    Write("Json/chapterdata", R"([{"id": 0, "BlockData": "chapter0"}, {"id": 1, "BlockData": "chapter1"},
                                  {"id": 2, "BlockData": "chapter2"}])");
    // All three chapters get both files, with picture ids 1, 101 and 201. So when 201 is not
    // found, the loader left out the last chapter; a missing file cannot be the cause.
    for (int c = 0; c < 3; ++c) {
        const std::string pictures = "[{\"ID\": " + std::to_string(c * 100 + 1) + ", \"data\": [[1]]}]";
        Write("Json/chapter/chapter" + std::to_string(c), pictures);
        Write("Json/chapter/region/chapter" + std::to_string(c), pictures);
    }
    const auto& chapters = ChapterDataTools::Instance();
    EXPECT_EQ(chapters.stagePictures().size(), 2u);
    EXPECT_EQ(chapters.stageRangePicutures().size(), 2u);
    EXPECT_NE(chapters.GetStagePicture(101), nullptr);
    EXPECT_EQ(chapters.GetStagePicture(201), nullptr);
    EXPECT_EQ(chapters.GetMinChapterID(), 0);
    EXPECT_EQ(chapters.GetMaxChapterID(), 2);
}

TEST_F(HeroAndStageTables, MissingPictureFilesCostOnlyTheirChapter) {
    // Chapter 2 stands at the end so that chapter 1 is not the last one, whose pictures are not
    // read. Chapter 1 then has its stage pictures but lacks the region file, which costs the range
    // pictures alone.
    Write("Json/chapterdata", R"([{"id": 0, "BlockData": ""}, {"id": 1, "BlockData": "chapter1"}, {"id": 2}])");
    Write("Json/chapter/chapter1", R"([{"ID": 101, "data": [[1]]}])");
    engine::LogCapture log;
    const auto& chapters = ChapterDataTools::Instance();
    EXPECT_EQ(chapters.stagePictures().size(), 1u);
    EXPECT_TRUE(chapters.stageRangePicutures().empty());
    EXPECT_TRUE(log.Contains("章节 0 没有 BlockData"));
    EXPECT_TRUE(log.Contains("Json/chapter/region/chapter1: 表格文件缺失或为空"));
}

TEST_F(HeroAndStageTables, NoChapters) {
    // Without rows both searches keep their start values. The minimum is then above the maximum,
    // so a loop from one to the other does not run.
    EXPECT_EQ(ChapterDataTools::Instance().GetMinChapterID(), INT_MAX);
    EXPECT_EQ(ChapterDataTools::Instance().GetMaxChapterID(), INT_MIN);
}

TEST_F(HeroAndStageTables, BossIslandPartsResolveThroughTheCatalog) {
    Write("Json/GameItems/GameItems", R"([{"id": 3401, "prefabPath": "prefab/bossIsland/part_1"}])");
    // Part 3401 is in the catalog and 3402 is not. The row is kept all the same, and the log names
    // the part that could not be resolved.
    Write("Json/Stage/StageBossIslandData", R"([{"id": 1, "staticPartID": 3401, "blockItemID": 3402, "size": 1}])");
    engine::LogCapture log;
    const StageBossIslandData* boss = StageBossIslandDataTools::Instance().GetStageBossIslandData(1);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->staticPartPrefabPath, "prefab/bossIsland/part_1");
    EXPECT_EQ(boss->blockItemPrefabPath, "");
    EXPECT_TRUE(log.Contains("浮岛 1 的部件 3402 不在物品表中"));
}

TEST_F(HeroAndStageTables, BrokenBossIslandFileLeavesAnEmptyTable) {
    Write("Json/Stage/StageBossIslandData", "[{\"id\": 1,");
    engine::LogCapture log;
    EXPECT_TRUE(StageBossIslandDataTools::Instance().stageBossIslandDatas().empty());
    EXPECT_TRUE(log.Contains("StageBossIslandData.json：错误"));
}

}  // namespace

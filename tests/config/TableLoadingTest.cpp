/*
 * Pins down rules of table loading: a broken file gives an empty table, a bad field costs its row,
 * and among equal ids the first wins. The shop table stands in for the plain case. Other tests
 * cover files that two loaders read, lookups that go on into the item catalog, and debug messages
 * that depend on the game settings. Tables are written before the loader's first use, and the one
 * test that changes a table afterwards resets its loader first.
 */
#include "tests/config/ConfigFixture.h"

#include "config/army/MonsterDatas.h"
#include "config/items/GameItemTools.h"
#include "config/items/ItemDatas.h"
#include "config/puzzle/VorlakEnemyTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/shop/ShopTools.h"
#include "config/stage/StageDataTools.h"
#include "config/stage/StageMapDataTools.h"
#include "framework/debug/DebugTools.h"

namespace {

using TableLoading = ConfigFixture;

// A broken or missing table: one error line naming the file (and where it breaks), an empty
// table, and the game goes on.
struct BrokenTableCase {
    const char* text;  // nullptr: no file at all
    const char* expected;
};
// Joining the parameter interface to ConfigFixture gives each broken text its own test, with the
// fixture set up anew, so one case cannot leave a loaded shop table to the next.
class BrokenTable : public ConfigFixture, public ::testing::WithParamInterface<BrokenTableCase> {};

TEST_P(BrokenTable, IsOneErrorLineAndAnEmptyTable) {
    // A null text skips the write, so the loader finds no file.
    if (GetParam().text) Write("Json/shop", GetParam().text);
    engine::LogCapture log;
    EXPECT_TRUE(ShopTools::Instance().shopItems().empty());
    EXPECT_EQ(ShopTools::Instance().GetShopItem(201), nullptr);
    // The table has been asked twice by now, and exactly one error line shows that a failed load
    // is not repeated on the next access.
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(GetParam().expected)) << log.lines()[0].text;
}

// The syntax error is placed by line and column counted from 1: in the second line, two spaces,
// the quoted name, a colon and a space fill columns 1 to 10, so the closing brace found in place
// of a value is at column 11.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenTable, ::testing::Values(
    BrokenTableCase{nullptr, "Json/shop: 表格文件缺失或为空"},
    BrokenTableCase{"", "Json/shop: 表格文件缺失或为空"},
    BrokenTableCase{"[{\"ID\": 201,\n  \"name\": }]", "Json/shop: JSON syntax error at line 2, column 11"},
    BrokenTableCase{"{\"ID\": 201}", "Json/shop: 表格应为 JSON 数组"}));

TEST_F(TableLoading, RowWithABadFieldIsSkippedAndTheOthersLoad) {
    // Row 202 has text where a number belongs and is dropped whole. Row 203 has a member the shop
    // does not know and no award, and neither stops it from loading.
    Write("Json/shop", R"([{"ID": 201, "award": 2000}, {"ID": 202, "award": "lots"}, {"ID": 203, "extra": [1]}])");
    engine::LogCapture log;
    const auto& shop = ShopTools::Instance();
    ASSERT_EQ(shop.shopItems().size(), 2u);
    EXPECT_EQ(shop.GetShopItem(201)->award, 2000);
    EXPECT_EQ(shop.GetShopItem(202), nullptr);
    EXPECT_NE(shop.GetShopItem(203), nullptr);
    // Both messages count rows from 0, so [1] and row 1 mean the second row, with ID 202.
    EXPECT_TRUE(log.Contains("Json/shop: [1].award: expected an integer")) ;
    EXPECT_TRUE(log.Contains("Json/shop: 第 1 行数据有误, 已跳过"));
}

TEST_F(TableLoading, LookupsAnswerTheFirstOfEqualIds) {
    Write("Json/GameItems/GameItems", R"([{"id": 7, "name": "甲", "prefabPath": "a"}, {"id": 7, "name": "乙", "prefabPath": "b"}])");
    // Name and path must come from the same row, so both lookups have to settle on the first.
    EXPECT_EQ(GameItemTools::Instance().GetGameItemByID(7)->name, "甲");
    EXPECT_EQ(GameItemTools::Instance().GetPrefabPathByID(7), "a");
}

TEST_F(TableLoading, SettingsMissingMembersAreZeroAndGateTheDebugLog) {
    // The settings are a single JSON object, unlike the other tables here, which are arrays of
    // rows. A whole number such as 10 is accepted for a float member.
    Write("Json/GameSetting/GameSetting", R"({"MaxHeroNum": 3, "FightMaxRound": 10, "IsDebugMode": false})");
    const auto& s = GameSettingTools::Instance();
    EXPECT_EQ(s.MaxHeroNum(), 3);
    EXPECT_FLOAT_EQ(s.FightMaxRound(), 10.0f);
    EXPECT_EQ(s.AdsBoxID(), 0);
    EXPECT_FLOAT_EQ(s.CatWantEatCdTime(), 0.0f);
    // An empty but present catalog is needed here: a missing file would log its load failure, and
    // the check below wants no lines at all.
    Write("Json/GameItems/GameItems", "[]");
    {
        engine::LogCapture log;
        EXPECT_EQ(GameItemTools::Instance().GetPrefabPathByID(42), "");
        EXPECT_TRUE(log.lines().empty());  // debug mode off: silent
    }
    // The settings already loaded still say false. The reset makes the next access read the file
    // written after it.
    GameSettingTools::ResetForTests();
    Write("Json/GameSetting/GameSetting", R"({"IsDebugMode": true})");
    engine::LogCapture log;
    EXPECT_EQ(GameItemTools::Instance().GetPrefabPathByID(42), "");
    EXPECT_TRUE(log.Contains("不存在对应的GameItem42"));
}

TEST_F(TableLoading, DebugLogIsSilentWhenTheSettingsAreMissing) {
    engine::LogCapture log;
    // Asking whether debug mode is on is what loads the settings here, so the load failure lands
    // in the same capture. Without settings, debug mode counts as off.
    net::quillfen::DebugTools::LogError("只在调试模式出现");
    EXPECT_FALSE(log.Contains("只在调试模式出现"));
    EXPECT_TRUE(log.Contains("Json/GameSetting/GameSetting: 表格文件缺失或为空"));  // the load failure itself always speaks
}

TEST_F(TableLoading, OneMonsterFileServesBothShapes) {
    Write("Json/monsterdata", R"([
        {"ID": 2001, "Name": "海盗水手", "HP": 80, "AttackValue": 10, "MoveSpeed": 3.5, "PrefabName": 1101, "ChangeSoldierID": 1001},
        {"ID": 3001, "Name": "偷鱼鼠", "HP": 500, "AttackValue": 40, "DefenseValue": 8, "PrefabName": 1201}])");
    const MonsterData* island = MonsterDatas::Instance().GetMonster(2001);
    ASSERT_NE(island, nullptr);
    EXPECT_FLOAT_EQ(island->MoveSpeed, 3.5f);
    EXPECT_EQ(MonsterDatas::Instance().GetChangeSoldierID(2001), 1001);
    // -1 means there is no such monster.
    EXPECT_EQ(MonsterDatas::Instance().GetChangeSoldierID(9), -1);
    const VorlakEnemyItem* enemy = VorlakEnemyTools::Instance().GetEnemyItem(3001);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Name, "偷鱼鼠");
    EXPECT_FLOAT_EQ(enemy->DefenseValue, 8.0f);
    // The enemy loader takes both rows of the file, including the one whose DefenseValue is
    // absent.
    EXPECT_EQ(VorlakEnemyTools::Instance().GetEnemyItems().size(), 2u);
}

// The volume is found in two steps: monster 1 has PrefabName 10, and catalog item 10 has volume
// 1.5. If either step finds nothing the answer is -1, so callers must test for it before using the
// number as a size.
TEST_F(TableLoading, MonsterVolumeComesFromTheCatalog) {
    Write("Json/monsterdata", R"([{"ID": 1, "PrefabName": 10}, {"ID": 2, "PrefabName": 11}])");
    Write("Json/GameItems/GameItems", R"([{"id": 10, "volume": 1.5}])");
    EXPECT_FLOAT_EQ(MonsterDatas::Instance().GetMonsterVolume(1), 1.5f);
    EXPECT_FLOAT_EQ(MonsterDatas::Instance().GetMonsterVolume(2), -1.0f);  // its catalog item is unknown
    EXPECT_FLOAT_EQ(MonsterDatas::Instance().GetMonsterVolume(3), -1.0f);
}

TEST_F(TableLoading, OneMapFileServesBothLoaders) {
    // Map ids are text. "101" and "0101" are two different maps, and comparing them as numbers
    // would merge them.
    Write("Json/mapdata", R"([
        {"id": "101", "name": "海盗湾 1", "MapData": [[1, 1], [1]], "initBlock": [], "blockValue": "1011,1012,1013"},
        {"id": "0101", "name": "另一张", "blockValue": ""}])");
    engine::LogCapture log;
    const StageMapDataItem* a = StageMapDataTools::Instance().GetStageDataByID("101");
    const StageDataItem* b = StageDataTools::Instance().GetStageDataByID("101");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->blockValueArr, (std::vector<std::string>{"1011", "1012", "1013"}));
    // Both loaders must split blockValue alike, or the two views of one map would name different
    // blocks.
    EXPECT_EQ(b->blockValueArr, a->blockValueArr);
    EXPECT_EQ(StageMapDataTools::Instance().GetStageDataByID("0101")->blockValueArr, std::vector<std::string>{""});
    // Grids are brought to the 10 x 10 frame, with a message.
    EXPECT_TRUE(GridTools::IsShape(a->MapData, 10, 10));
    // The given cell keeps its place, and the cell missing from the short second row is filled
    // with 0.
    EXPECT_EQ(a->MapData[1][0], 1);
    EXPECT_EQ(a->MapData[1][1], 0);
    EXPECT_TRUE(log.Contains("地图 101 的网格不是 10 x 10"));
}

TEST_F(TableLoading, CornerPieces) {
    Write("Json/mode", R"([{"pos": "lt", "data": [{"value": 0, "name": "lt_0"}, {"value": 3, "name": "lt_3"}]},
                           {"pos": "rb", "data": []}])");
    const auto& corners = ItemDatas::Instance();
    // Pieces are matched by their value and not by position: value 3 is the second entry of its
    // corner.
    EXPECT_EQ(corners.GetPosPrefabName(PosName::lt, 3), "lt_3");
    EXPECT_EQ(corners.GetPosPrefabName(PosName::lt, 5), "");  // corner present, pattern missing
    EXPECT_EQ(corners.GetPosPrefabName(PosName::rt, 0), "");  // corner missing
}

}  // namespace

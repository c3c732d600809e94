/*
 * Runs the content check on shipped assets, on copies with one edited file, and on an empty store.
 * ConfigFixture first points Resources at a fresh temporary directory and forgets the loaded
 * tables; the tests and derived fixtures then either repoint the root at the shipped assets or
 * fill the directory with a copy. Edits go to disk before the first check, because tables are read
 * from files and then kept until forgotten. Expected texts are searched for as substrings of the
 * messages, so the wording and spacing of the validator's output are part of what is tested.
 */
#include "tests/config/ConfigFixture.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config/hero/HeroDataTools.h"
#include "config/shop/TreasureTools.h"
#include "config/shop/UserLevelTools.h"
#include "config/core/TableLoader.h"
#include "config/stage/LevelplanItem.h"
#include "config/validate/ContentValidator.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(QF_SOURCE_DIR) / "assets";

class ShippedCampaign : public ConfigFixture {
protected:
    // The base goes first because it saves the previous root for TearDown. The later switch to the
    // shipped assets leaves root_ on the temporary directory, so the remove_all in TearDown
    // deletes that directory and not the assets.
    void SetUp() override {
        ConfigFixture::SetUp();
        engine::Resources::Get().SetRoot(kShipped);
    }
};

TEST_F(ShippedCampaign, HasNoErrors) {
    std::ostringstream out;
    // The return value and the printed summary are compared separately, so a count that disagrees
    // with the report fails too.
    const int errors = ContentValidator::RunContentCheck(out);
    EXPECT_EQ(errors, 0) << out.str();
    EXPECT_NE(out.str().find("内容检查完成: 0 个错误"), std::string::npos);
    // Only resource paths whose templates are still to come may warn.
    for (const auto& w : ContentValidator::Check().warnings) EXPECT_NE(w.find("尚不存在"), std::string::npos) << w;
}

TEST_F(ShippedCampaign, IsBigEnoughToPlay) {
    const auto plan = TableLoader::LoadList<LevelplanItem>("Json/levelplan");
    EXPECT_EQ(plan.size(), 33u);
    EXPECT_GE(HeroDataTools::Instance().GetAllHeroData().size(), 8u);
    EXPECT_GE(UserLevelTools::Instance().userLevels().size(), 30u);
    // The first island stage's reward is always the fragments of a hero, enough to recruit it.
    const TreasureItem* first = TreasureTools::Instance().GetTreasureItem(plan.front().item);
    // An ASSERT, since the following lines dereference the pointer; the next one guards the [0]
    // index in the same way.
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->treasureRandomItems.size(), 1u);
    // Becomes true if some hero is recruited with the rewarded item and the reward's count reaches
    // that hero's Unlock. With an Unlock of 10, a reward of 10 passes and 9 does not.
    bool recruits = false;
    for (const auto& h : HeroDataTools::Instance().GetAllHeroData())
        recruits |= h.itemId == first->treasureRandomItems[0].id && first->treasureRandomItems[0].num >= h.Unlock;
    EXPECT_TRUE(recruits);
}

// A copy of the campaign with one broken cross-reference: the check fails and says where.
struct BrokenCase {
    const char* table;
    std::function<void(nlohmann::json&)> breakIt;
    const char* expected;
};

class BrokenCampaign : public ConfigFixture, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Json is copied without the textures, so missing resources may be reported beside the
        // broken reference. The test therefore looks for its own message and does not compare the
        // whole output.
        std::filesystem::copy(kShipped / "Json", root() / "Json", std::filesystem::copy_options::recursive);
    }
};

TEST_P(BrokenCampaign, ReportsTheBrokenReference) {
    const auto file = root() / (std::string(GetParam().table) + ".json");
    // The temporary stream closes at the end of this statement, before the same file is opened
    // again for writing.
    nlohmann::json table = nlohmann::json::parse(std::ifstream(file));
    GetParam().breakIt(table);
    // Here too the temporary matters: its destructor flushes and closes the file, so the check
    // below reads the complete table.
    std::ofstream(file, std::ios::trunc) << table.dump(1);
    std::ostringstream out;
    // More than zero, not exactly one: a single edit may upset several rules.
    EXPECT_GT(ContentValidator::RunContentCheck(out), 0);
    EXPECT_NE(out.str().find(GetParam().expected), std::string::npos) << out.str();
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // asks whether the report begins with an error line.
    EXPECT_EQ(out.str().rfind("错误: ", 0), 0u);
}

// Returns a reference into the table, so the caller's assignment edits the document that is
// written back. The value must have the JSON type of the column: levelplan ids are numbers (101),
// mapdata ids are strings ("1"), and the two never compare equal. A row that is not found throws,
// so a case cannot go on without making its edit.
nlohmann::json& Row(nlohmann::json& table, const char* key, const nlohmann::json& value) {
    for (auto& row : table)
        if (row[key] == value) return row;
    throw std::runtime_error("no such row");
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenCampaign, ::testing::Values(
    BrokenCase{"Json/levelplan", [](auto& t) { Row(t, "id", 101)["MapDataId"] = "nope"; },
               "Json/levelplan: 关卡 101: 地图 \"nope\" 不存在"},
    BrokenCase{"Json/levelplan", [](auto& t) { Row(t, "id", 2)["BossID"] = ""; }, "关卡 2: 没有首领"},
    BrokenCase{"Json/levelplan", [](auto& t) { Row(t, "id", 205)["id"] = 215; }, "章节 2 的关卡 ID 不连续"},
    BrokenCase{"Json/blockdata", [](auto& t) { Row(t, "id", 1012)["monster"] = "4242,1"; }, "怪物 4242 不存在"},
    BrokenCase{"Json/mapdata", [](auto& t) { Row(t, "id", "1")["blockValue"] = "11"; }, "地图 \"1\": 初始岛屿与地块没有恰好拼满目标"},
    BrokenCase{"Json/mapdata", [](auto& t) {
                   // Without the middle block the front one lies across the sea from the island.
                   auto& map = Row(t, "id", "1");
                   // Two edits belong together here: rows 5 and 6 of the target become ten zeros
                   // each, and the block list is cut to block 12 alone.
                   for (int row : {5, 6}) map["MapData"][row] = nlohmann::json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
                   map["blockValue"] = "12";
               },
               "地块 12 有守军, 却与玩家初始岛屿隔着海"},
    BrokenCase{"Json/hero", [](auto& t) { Row(t, "Id", 8020)["skill2"] = 1; }, "英雄 8020: 技能 1 不存在"},
    BrokenCase{"Json/Treasure", [](auto& t) { Row(t, "id", 410)["value"] = "12345,1,10"; },
               "宝箱 410: 物品 12345 既不在物品表中"},
    BrokenCase{"Json/basedata", [](auto& t) { Row(t, "id", 4)["Rotate"] = 77; }, "方块 4: 旋转目标 77 不存在"},
    BrokenCase{"Json/bag", [](auto& t) { t[0]["UUID"] = 50002; }, "条目 50002: UUID 与物品表的 ID 冲突"},
    BrokenCase{"Json/hero", [](auto& t) { t[0]["HP"] = "很多"; }, "Json/hero: [0].HP: expected a number"}));

// A catalog entry whose picture was never drawn is named by its id; a drawn one is not.
TEST_F(ConfigFixture, ValidatorNamesTheItemWhosePictureIsMissing) {
    std::filesystem::copy(kShipped / "Json", root() / "Json", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root() / "Textures");
    // With this folder in place, the drawn pictures in it are found, and the invented icon_9999 is
    // not.
    std::filesystem::copy(kShipped / "Textures" / "exclusive", root() / "Textures" / "exclusive");
    const auto file = root() / "Json/GameItems/GameItems.json";
    nlohmann::json table = nlohmann::json::parse(std::ifstream(file));
    table.push_back({{"id", 2799}, {"name", "无图专属"}, {"prefabPath", "Textures/exclusive/icon_9999"},
                     {"type", 4}, {"desc", ""}, {"value", 0}, {"volume", 1.0}});
    std::ofstream(file, std::ios::trunc) << table.dump(1);
    const auto warnings = ContentValidator::Check().warnings;
    auto names = [&](const std::string& what) {
        return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(names("物品 2799 (无图专属) 的资源 \"Textures/exclusive/icon_9999\" 尚不存在"));
    // The space after the number ends the id, so a longer id starting with 2701 would not match by
    // accident.
    EXPECT_FALSE(names("物品 2701 "));
    EXPECT_FALSE(names("物品 61001 "));
}

TEST_F(ConfigFixture, ValidatorOnAnEmptyStoreReportsMissingTables) {
    std::ostringstream out;
    // A count above 20 shows that the check carries on past the first missing table and does not
    // stop there.
    EXPECT_GT(ContentValidator::RunContentCheck(out), 20);
    EXPECT_NE(out.str().find("错误: Json/hero: 表格文件缺失或为空"), std::string::npos) << out.str();
}

}  // namespace

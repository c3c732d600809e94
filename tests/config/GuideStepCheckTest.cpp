/*
 * Tests the guide step table from two sides: GuideStepTools turns rows into ordered steps with
 * defaults, and GuideStepCheck::Run returns one text per broken reference. The fixture tests write
 * small tables and screen templates into the temporary store before the first read. The last test
 * uses no fixture, so it sets the root and forgets the tables itself, then expects an empty list
 * for the shipped assets.
 */
#include "tests/config/ConfigFixture.h"

#include <fstream>

#include "config/guide/GuideStepTools.h"
#include "config/validate/GuideStepCheck.h"
#include "tests/support/TestWorld.h"

namespace {

class GuideStepTable : public ConfigFixture {
protected:
    // Counterpart of Write for screen templates, with .prefab as the extension. The parent folder
    // is made first because the store starts empty and a stream does not create directories.
    void Screen(const std::string& path, const std::string& text) {
        const auto file = root() / (path + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A substring match, so a test depends neither on the order of the errors nor on the text
    // around the part it names.
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(GuideStepTable, RowsKeepTheirOrderAndTheirEnds) {
    Write("Json/Guide/GuideSteps", R"([{"guide": 5, "target": "a", "ends": "touch"}, {"guide": 7, "ends": "chest:300"},
        {"guide": 5, "target": "b|c", "page": 2, "delay": 0.5, "ends": "press"}, {"guide": 11, "phase": "fight", "target": "f"}])");
    const auto& t = GuideStepTools::Instance();
    const auto five = t.StepsOf(5);
    // Guide 5 has the first and third rows; the row of guide 7 between them must not split or
    // reorder them.
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[1]->target, "b|c");
    EXPECT_EQ(five[1]->page, 2);
    EXPECT_EQ(five[0]->page, -1);  // unset: stay on the page
    EXPECT_EQ(GuideStepTools::EndWord(*t.StepsOf(7)[0]), "chest");
    EXPECT_EQ(GuideStepTools::EndNumber(*t.StepsOf(7)[0]), 300);
    // The end "touch" has no colon and no number, which reads as 0, while "chest:300" splits into
    // the word and 300.
    EXPECT_EQ(GuideStepTools::EndNumber(*five[0]), 0);
    ASSERT_NE(t.Find(11, "fight"), nullptr);
    EXPECT_EQ(t.Find(11, "fight")->ends, "touch");  // the default end
    EXPECT_EQ(t.Find(11, "drag"), nullptr);
}

// --check-content: a target must be a control of its screen (nested templates included), a chest
// must exist, an end must be known.
TEST_F(GuideStepTable, TheCheckNamesEveryTargetItsScreenLacks) {
    // btn_Free is absent from Menu itself and is reached through the template of Page, so
    // accepting it in the second row below proves that nested templates are searched.
    Screen("ui/Menu", R"({"name": "Menu", "children": [{"name": "btn_Tab"}, {"name": "Page", "template": "ui/Shop"}]})");
    Screen("ui/Shop", R"({"name": "Shop", "children": [{"name": "btn_Free"}]})");
    Write("Json/Treasure", R"([{"id": 300, "type": 1, "value": "50002,1,10", "num": 1}])");
    Write("Json/Guide/GuideSteps", R"json([
        {"guide": 5, "target": "btn_Tab", "screen": "ui/Menu", "ends": "touch"},
        {"guide": 5, "target": "btn_Gone|btn_Free", "screen": "ui/Menu", "ends": "chest:300"},
        {"guide": 5, "target": "btn_Free(Clone)", "screen": "ui/Shop", "ends": "chest:999"},
        {"guide": 6, "target": "btn_Tab", "screen": "ui/Nowhere", "ends": "press"},
        {"guide": 7, "target": "btn_Tab", "ends": "whenever"},
        {"guide": 8, "ends": "press"}])json");
    const auto errors = GuideStepCheck::Run();
    // By row: the first gives 0, btn_Gone 1, chest 999 1, ui/Nowhere 1, the fifth 2 (unknown end
    // and no screen), the last 1, which makes 6. The exact count also proves that btn_Free beside
    // btn_Gone, and btn_Free(Clone) with its suffix, are accepted.
    EXPECT_EQ(errors.size(), 6u);
    EXPECT_TRUE(Has(errors, "ui/Menu 中没有控件 btn_Gone"));
    EXPECT_TRUE(Has(errors, "宝箱 999 不存在"));
    EXPECT_TRUE(Has(errors, "界面模板 ui/Nowhere 不存在"));
    EXPECT_TRUE(Has(errors, "未知的结束方式 \"whenever\""));
    EXPECT_TRUE(Has(errors, "btn_Tab 没有写明所在的界面模板"));
    EXPECT_TRUE(Has(errors, "没有目标控件"));
}

}  // namespace

// The shipped table points only at controls that are there.
TEST(GuideSteps, TheShippedTableChecksClean) {
    engine::Resources::Get().SetRoot(qftest::AssetsDir());
    ContentValidator::ForgetTables();
    // Comparing with an empty vector, not testing a size, prints the offending messages on
    // failure.
    EXPECT_EQ(GuideStepCheck::Run(), std::vector<std::string>{});
    ContentValidator::ForgetTables();
}

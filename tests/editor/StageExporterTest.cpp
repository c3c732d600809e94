/*
 * Saves stages through the data store, exports them with StageExporter and inspects both the
 * returned result and the files on disk. A successful export is also loaded as the asset root and
 * put through the content check, so the copy is judged the way the game would read it. Export
 * works from the current root, which makes the order of SetRoot calls matter in these tests.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "config/stage/StageMapDataTools.h"
#include "editor/StageExporter.h"
#include "tests/editor/EditorFixture.h"

namespace qftest {
namespace {

class StageExporterTest : public EditorFixture {
protected:
    std::filesystem::path exportFolder() const { return folder() / "Export"; }
};

TEST_F(StageExporterTest, ANewStageIsMergedIntoACopyThatPassesTheContentCheck) {
    CreateStageData fresh = GoodStage();
    ASSERT_EQ(data().SaveData(fresh, false).status, MakeMapData::SaveStatus::Saved);
    // An edited game stage replaces its record by id.
    CreateStageData first = data().LoadStage(*data().FindStage("1", false), false);
    first.StageName = "新手港 改";
    ASSERT_EQ(data().SaveData(first, false).status, MakeMapData::SaveStatus::Saved);
    // Counted before the export, so the merged table can be compared with it: the edited stage
    // replaces a record and the fresh one adds one, giving gameMaps + 1.
    const size_t gameMaps = data().mapDatas.size();

    const auto result = StageExporter::Export(data(), exportFolder());
    ASSERT_TRUE(result.ok) << (result.lines.empty() ? "" : result.lines.front());
    ASSERT_TRUE(result.stages.count(fresh.StageID));
    EXPECT_EQ(result.stages.at("1"), 1);
    const int planned = result.stages.at(fresh.StageID);
    EXPECT_EQ(planned, 311);

    engine::Resources::Get().SetRoot(result.assets);
    const auto report = ContentValidator::Check();
    for (const auto& e : report.errors) ADD_FAILURE() << e;
    const auto& maps = StageMapDataTools::Instance();
    EXPECT_EQ(maps.GetAllStageData().size(), gameMaps + 1);
    ASSERT_NE(maps.GetStageDataByID("1"), nullptr);
    EXPECT_EQ(maps.GetStageDataByID("1")->name, "新手港 改");
    // This is a plain text search, so it depends on the exported file having no space after the
    // colon.
    EXPECT_NE(ReadFile(result.assets / "Json/levelplan.json").find("\"MapDataId\":\"" + fresh.StageID + "\""), std::string::npos);
    // The shipped tables are untouched.
    EXPECT_EQ(ReadFile(AssetsDir() / "Json/levelplan.json").find("\"MapDataId\": \"" + fresh.StageID + "\""), std::string::npos);

    // Exporting again replaces the copy and keeps the planned id.
    engine::Resources::Get().SetRoot(AssetsDir());
    const auto again = StageExporter::Export(data(), exportFolder());
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.stages.at(fresh.StageID), planned);
}

TEST_F(StageExporterTest, AnUnplayableStageStopsTheExportBeforeAnythingIsWritten) {
    CreateStageData broken = GoodStage();
    broken.blocks.pop_back();
    // Saving accepts an incomplete stage, so work in progress can be kept; it is the export that
    // refuses it.
    ASSERT_EQ(data().SaveData(broken, false).status, MakeMapData::SaveStatus::Saved);
    const auto result = StageExporter::Export(data(), exportFolder());
    EXPECT_FALSE(result.ok);
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_NE(result.lines[1].find("还差"), std::string::npos) << result.lines[1];
    EXPECT_FALSE(std::filesystem::exists(exportFolder() / "assets"));
}

TEST_F(StageExporterTest, TheCopyNeverGoesIntoTheAssetsItReads) {
    ASSERT_EQ(data().SaveData(GoodStage(), false).status, MakeMapData::SaveStatus::Saved);
    // A temporary copy of the assets serves as the source, so a failure of this test cannot damage
    // the real ones.
    TempDir assets;
    std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    engine::Resources::Get().SetRoot(assets.path());
    // Both directions are tried: a target inside the source folder and one that contains it.
    EXPECT_FALSE(StageExporter::Export(data(), assets.path() / "Editor").ok);
    EXPECT_FALSE(StageExporter::Export(data(), assets.path().parent_path()).ok);
    EXPECT_TRUE(std::filesystem::exists(assets.path() / "Json/levelplan.json"));
}

}  // namespace
}  // namespace qftest

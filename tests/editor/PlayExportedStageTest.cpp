// A stage authored in the map maker from nothing, saved, checked and exported, then played on the
// exported copy the way `--stage ID` starts it, through the pointer, to a win.
#include "tests/island/StageFlowFixture.h"

#include <memory>

#include "config/validate/ContentValidator.h"
#include "editor/MakeMapData.h"
#include "editor/MapMakerUI.h"
#include "editor/PlayLauncher.h"
#include "editor/WorkingListFile.h"
#include "engine/core/Resources.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"

namespace qftest {
namespace {

class AuthoredStagePlayTest : public StageFlowTest {
protected:
    void SetUp() override {
        engine::Resources::Get().SetRoot(AssetsDir());
        ContentValidator::ForgetTables();
        PlayerDataTools::Instance().SetDataFolder(editorData.path());
        MakeMapData::ResetForTests();
        PlayLauncher::enabled = false;
        ASSERT_NO_FATAL_FAILURE(Author());

        // The game reads nothing but the exported copy from here on.
        engine::Resources::Get().SetRoot(exported);
        ContentValidator::ForgetTables();
        const auto report = ContentValidator::Check();
        for (const auto& e : report.errors) ADD_FAILURE() << "content check of the copy: " << e;
        GameCtl::RequestStageAtStart(stageId);
        StageFlowTest::SetUp();
    }
    void TearDown() override {
        GameCtl::RequestStageAtStart(0);
        PlayLauncher::enabled = true;
        MakeMapData::ResetForTests();
        ContentValidator::ForgetTables();
        engine::Resources::Get().SetRoot(AssetsDir());
    }
    // The designer's script in the map maker, ending with "试玩本关", whose export we play.
    void Author() {
        TestWorld author;
        engine::Presentation view(author.world, true);
        view.Open();
        ASSERT_TRUE(author.world.LoadSceneImmediate("MapMaker"));
        author.Step(2);
        const auto script = engine::Resources::ReadFileText(SourceDir() / "tests/editor/scripts/author_stage.txt");
        ASSERT_TRUE(script);
        engine::ScriptDriver d(author.world, *script + "click btn_Play\n", "author");
        for (int i = 0; i < 3000 && d.BeforeFrame() == engine::ScriptDriver::Status::Running; ++i) author.Step();
        ASSERT_EQ(d.status(), engine::ScriptDriver::Status::Finished) << d.error();
        MapMakerUI& ui = *MapMakerUI::Instance.get();
        ASSERT_TRUE(ui.lastExport() && ui.lastExport()->ok) << ui.status();
        exported = ui.lastExport()->assets;
        stageId = ui.lastExport()->stages.at(ui.currentData.StageID);
        blocks = ui.currentData.blocks.size();
        ASSERT_FALSE(WorkingListFile::IsInside(exported, AssetsDir()));
    }

    TempDir editorData;
    std::filesystem::path exported;
    int stageId = 0;
    size_t blocks = 0;
};

TEST_F(AuthoredStagePlayTest, TheExportedStageStartsByIdAndIsPlayedToAWin) {
    WaitForPlacing();
    ASSERT_EQ(game->currentStageID, stageId);
    ASSERT_EQ(game->islandBlocks.size(), blocks);
    PlaceAllBlocks();
    PlayToResult();
    EXPECT_EQ(events.Count("StageOver:1"), 1) << "the authored stage was lost or never ended";
    EXPECT_EQ(events.Count("ComposeIsland"), 1);
    EXPECT_EQ(game->currentGameStep, GameStep::Result);
}

}  // namespace
}  // namespace qftest

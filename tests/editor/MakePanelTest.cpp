/*
 * Feeds short scripts to a ScriptDriver inside the MapMaker scene, then judges MakePanel by its
 * public fields and its message text. The fixture opens the scene and clicks through to the panel
 * before a test body runs, so tests can rely on MakePanel::Instance being set. The world and the
 * panel keep their state from one Run call to the next, so the later steps of a test build on the
 * cells, blocks and selection left by the earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "editor/MakeCtl.h"
#include "editor/MakePanel.h"
#include "editor/PlayLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "island/IslandController.h"
#include "tests/editor/EditorFixture.h"

namespace qftest {
namespace {

using engine::ScriptDriver;

// The older panel in the map maker's scene, driven through taps, clicks and keys.
class MakePanelScene : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        PlayLauncher::enabled = false;
        tw = std::make_unique<TestWorld>();
        view = std::make_unique<engine::Presentation>(tw->world, true);
        view->Open();
        ASSERT_TRUE(tw->world.LoadSceneImmediate("MapMaker"));
        tw->Step(2);
        ASSERT_EQ(Run("click btn_Load\nclick btn_ShowMaker\n"), "");
        ASSERT_TRUE(MakePanel::Instance);
    }
    // The view was built on tw->world, so it is destroyed first. The launcher flag is static and
    // would stay off for later tests in the same process if it were not put back.
    void TearDown() override {
        view.reset();
        tw.reset();
        PlayLauncher::enabled = true;
        EditorFixture::TearDown();
    }
    // Alternates BeforeFrame and a world step until the script stops running. The cap of 3000
    // frames turns a stuck script into "still running" instead of a hang; an empty string means
    // success.
    std::string Run(const std::string& script) {
        ScriptDriver d(tw->world, script, "test");
        for (int i = 0; i < 3000 && d.BeforeFrame() == ScriptDriver::Status::Running; ++i) tw->Step();
        return d.status() == ScriptDriver::Status::Finished ? "" : d.status() == ScriptDriver::Status::Failed ? d.error() : "still running";
    }
    MakePanel& panel() { return *MakePanel::Instance.get(); }
    std::string Message() {
        auto* go = engine::GameObject::Find("txt_MakePanelMessage");
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "?";
    }

    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<engine::Presentation> view;
};

TEST_F(MakePanelScene, LoadingBeforeAnySaveSaysSoAndKeepsTheBoard) {
    ASSERT_EQ(Run("click old_2_3\nclick btn_MakePanelLoad\n"), "");
    EXPECT_EQ(Message(), "还没有保存过 selfIsland");
    EXPECT_EQ(panel().mapData[2][3], 1);
}

TEST_F(MakePanelScene, RemovedBlocksStayRemovedAndNewNumbersFollowTheLoadedOnes) {
    // The panel's cells answer on its own: the map maker's layer has no block selected here.
    ASSERT_EQ(Run("click old_2_3\n"
                  "click btn_MakePanelAdd\nclick old_5_5\n"
                  "click btn_MakePanelAdd\nclick old_6_6\n"
                  "click btn_MakePanelAdd\nclick old_7_7\n"),
              "");
    EXPECT_EQ(panel().mapData[2][3], 1);
    ASSERT_EQ(panel().blocks.size(), 3u);
    // Adding a block also selects it, so the click that follows paints block 2 and leaves the map
    // grid at 0.
    EXPECT_EQ(panel().blocks.at(2)[6][6], 1);
    EXPECT_EQ(panel().mapData[6][6], 0);
    ASSERT_NE(panel().islandData, nullptr);
    EXPECT_EQ(panel().islandData->type, IslandType::MapMaker);

    // Block 2 goes; the entry before it is shown.
    ASSERT_EQ(Run("key Left\nclick btn_MakePanelRemove\n"), "");
    // After three adds block 3 is selected at index 3. Left moves to index 2, and removing block 2
    // there falls back to index 1, with index 0 being the map's own entry.
    EXPECT_FALSE(panel().blocks.contains(2));
    EXPECT_EQ(panel().optionDatas, (std::vector<std::string>{"主菜单", "1", "3"}));
    EXPECT_EQ(panel().selectIndex, 1);
    ASSERT_EQ(Run("click btn_MakePanelSave\n"), "");
    EXPECT_EQ(Message(), "已保存到 selfIsland");

    // Something else on the board, then the saved record back.
    ASSERT_EQ(Run("click btn_MakePanelAdd\nkey Left\nkey Left\nkey Left\nkey Left\nclick old_0_0\nclick btn_MakePanelLoad\n"), "");
    EXPECT_EQ(Message(), "已读取 selfIsland");
    EXPECT_EQ(panel().mapData[0][0], 0);
    EXPECT_EQ(panel().mapData[2][3], 1);
    EXPECT_EQ(panel().optionDatas, (std::vector<std::string>{"MapData", "1", "3"}));
    EXPECT_EQ(panel().blocks.at(3)[7][7], 1);
    ASSERT_EQ(Run("click btn_MakePanelAdd\n"), "");
    // With blocks 1 and 3 loaded, numbering by count would give 3 again, so the new key has to
    // follow the highest loaded one.
    EXPECT_TRUE(panel().blocks.contains(4));
    EXPECT_EQ(panel().blocks.at(3)[7][7], 1) << "adding after a load overwrote a loaded block";
}

}  // namespace
}  // namespace qftest

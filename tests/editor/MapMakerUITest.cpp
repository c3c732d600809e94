/*
 * Plays a designer's session in the MapMaker scene through scripted input and compares the result
 * with the stage data, the cell labels and the status line. Scripts go through Run, which steps
 * the world frame by frame, while ui() and data() give direct access to the state behind the
 * screen. Strokes on the board are written as screen coordinates that Row computes from cell
 * indices. The last tests need no scene: they check row parsing, the cell colouring rule and the
 * launch arguments as plain functions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/FightMgr.h"
#include "editor/FightBench.h"
#include "editor/MapItem.h"
#include "editor/MapMakerUI.h"
#include "editor/PlayLauncher.h"
#include "editor/SoldierCompileListItem.h"
#include "editor/StageExporter.h"
#include "engine/core/GameObject.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "tests/editor/EditorFixture.h"

namespace qftest {
namespace {

using engine::ScriptDriver;

// The map maker scene driven like a designer would: taps, drags and typing through the input path.
class MapMakerScene : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        PlayLauncher::enabled = false;
        tw = std::make_unique<TestWorld>();
        view = std::make_unique<engine::Presentation>(tw->world, true);
        view->Open();
        ASSERT_TRUE(tw->world.LoadSceneImmediate("MapMaker"));
        tw->Step(2);
        ASSERT_TRUE(MapMakerUI::Instance);
    }
    // Presentation holds on to the world it was opened on, so it goes before the world does. The
    // static launcher flag is set back so that the next test does not inherit it.
    void TearDown() override {
        view.reset();
        tw.reset();
        PlayLauncher::enabled = true;
        EditorFixture::TearDown();
    }
    // Runs script lines; the failure text when the script fails.
    std::string Run(const std::string& script, int maxFrames = 3000) {
        // The driver lives for one call, but the world does not, so focus, selection and unsaved
        // strokes carry over to the next Run.
        ScriptDriver d(tw->world, script, "test");
        for (int i = 0; i < maxFrames && d.BeforeFrame() == ScriptDriver::Status::Running; ++i) tw->Step();
        return d.status() == ScriptDriver::Status::Finished ? "" : d.status() == ScriptDriver::Status::Failed ? d.error() : "still running";
    }
    // Returns "?" when the cell, its MapItem or its text is absent. That keeps a missing cell
    // distinct from an unpainted one, whose label is empty.
    static std::string Label(int i, int j) {
        auto* go = engine::GameObject::Find("cell_" + std::to_string(i) + "_" + std::to_string(j));
        auto* item = go ? go->GetComponent<MapItem>() : nullptr;
        return item && item->text ? item->text->text() : "?";
    }
    // Builds a horizontal drag along row i, lasting 0.3. Columns are 78 apart starting at 61 and
    // rows 73 apart starting at 288, so Row(4, 2, 7) gives "drag 217 580 607 580 0.3". A change to
    // the board's layout has to be matched here and in the literal taps of the tests.
    static std::string Row(int i, int j0, int j1) {
        auto x = [](int j) { return std::to_string(61 + 78 * j); };
        const std::string y = std::to_string(288 + 73 * i);
        return "drag " + x(j0) + " " + y + " " + x(j1) + " " + y + " 0.3\n";
    }
    MapMakerUI& ui() { return *MapMakerUI::Instance.get(); }

    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<engine::Presentation> view;
};

TEST_F(MapMakerScene, AStageAuthoredFromNothingIsSavedCheckedExportedAndPlayable) {
    // The play-through in PlayExportedStageTest.cpp runs the same script, so an edit to it affects
    // both tests.
    const auto script = engine::Resources::ReadFileText(SourceDir() / "tests/editor/scripts/author_stage.txt");
    ASSERT_TRUE(script);
    ASSERT_EQ(Run(*script + "click btn_Play\n"), "");

    // Reads the stage back through the data store rather than from the UI, so the checks below
    // cover what was really saved.
    const StageDataItem* saved = data().FindStage(ui().currentData.StageID, true);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->name, "珊瑚湾");
    const CreateStageData stage = data().LoadStage(*saved, true);
    ASSERT_EQ(stage.blocks.size(), 3u);
    EXPECT_EQ(stage.blocks[0].second.monster, "2001,2");
    EXPECT_EQ(stage.blocks[0].second.clan, 2);
    EXPECT_EQ(stage.blocks[1].second.monster, "2001,1:2002,1");
    EXPECT_EQ(stage.blocks[2].second.clan, 1);
    EXPECT_EQ(GridTools::CellCount(stage.mapData), 36);

    ASSERT_TRUE(ui().lastExport() && ui().lastExport()->ok);
    // stages maps the authored string id to the number the game starts by, and the status line has
    // to quote that number.
    EXPECT_NE(ui().status().find("--stage " + std::to_string(ui().lastExport()->stages.at(stage.StageID))), std::string::npos)
        << ui().status();
    // The content check reads from the current root, so the root has to move to the exported copy
    // first.
    engine::Resources::Get().SetRoot(ui().lastExport()->assets);
    const auto report = ContentValidator::Check();
    for (const auto& e : report.errors) ADD_FAILURE() << e;
}

TEST_F(MapMakerScene, PressesOnTheBlocksLayerWithoutABlockChangeNothing) {
    // The tap lands on cell (4, 2) and the drag runs along row 5, so both kinds of press are
    // tried. Neither may fall through to the map layer.
    ASSERT_EQ(Run("click tog_SelBlocks\ntap 217 580\n" + Row(5, 2, 6)), "");
    EXPECT_EQ(ui().status(), "请先添加或选择一个地块");
    EXPECT_EQ(GridTools::CellCount(ui().currentData.mapData), 0);
    EXPECT_TRUE(ui().currentData.blocks.empty());
}

TEST_F(MapMakerScene, DraggingPaintsUndoRedoAndTheBoardFollowsEveryLoad) {
    // The drag paints six cells, columns 2 to 7, and the tap at y 653 adds cell (5, 2), which
    // makes 7.
    ASSERT_EQ(Run(Row(4, 2, 7) + "tap 217 653\n"), "");
    EXPECT_EQ(Label(4, 2), "Map");
    EXPECT_EQ(Label(4, 7), "Map");
    EXPECT_EQ(Label(5, 2), "Map");
    EXPECT_EQ(GridTools::CellCount(ui().currentData.mapData), 7);
    // A drag that starts on a painted cell erases.
    ASSERT_EQ(Run(Row(4, 7, 5)), "");
    EXPECT_EQ(Label(4, 6), "");
    // The erasing drag covers columns 7, 6 and 5, so 7 - 3 = 4 cells remain.
    EXPECT_EQ(GridTools::CellCount(ui().currentData.mapData), 4);

    ASSERT_EQ(Run("click btn_Undo\n"), "");
    EXPECT_EQ(GridTools::CellCount(ui().currentData.mapData), 7);
    EXPECT_EQ(Label(4, 6), "Map");
    ASSERT_EQ(Run("click btn_Undo\nclick btn_Undo\n"), "");
    // A whole drag is one undo step: the first of these two clicks takes back the tap, the second
    // all six cells of the first drag.
    EXPECT_EQ(GridTools::CellCount(ui().currentData.mapData), 0);
    EXPECT_EQ(Label(4, 2), "");
    ASSERT_EQ(Run("click btn_Redo\nclick btn_Save\n"), "");
    // One redo brings back the first drag but not the tap, hence 6. This is the state that gets
    // saved and reopened below.
    EXPECT_EQ(GridTools::CellCount(ui().currentData.mapData), 6);
    const std::string id = ui().currentData.StageID;

    // A new stage shows an empty board, and opening the saved one shows it again.
    ASSERT_EQ(Run("click btn_Create\nclick btn_CreateStageData\n"), "");
    EXPECT_EQ(Label(4, 2), "");
    ASSERT_EQ(Run("click btn_Load\nclick if_Search\ntype " + id + "\nexpect-text txt_Flag 临时文件\nclick btn_Sel\n"), "");
    EXPECT_EQ(ui().currentData.StageID, id);
    EXPECT_EQ(Label(4, 2), "Map");
    EXPECT_EQ(Label(4, 0), "");
}

TEST_F(MapMakerScene, TheWorkingFolderIsTypedInTheStageList) {
    ASSERT_EQ(Run("click btn_Load\nclick if_WorkFile\ntype ../Datas\nclick btn_OpenWorkFile\n"), "");
    EXPECT_NE(ui().status().find("不可用"), std::string::npos) << ui().status();
    // A refused folder leaves the current one in place.
    EXPECT_EQ(data().Folder(), folder());
    // The refused "../Datas" is 8 characters long, so ten Backspaces are enough to clear the field
    // before the new name is typed.
    std::string erase;
    for (int k = 0; k < 10; ++k) erase += "key Backspace\n";
    // Unsaved strokes are not left behind by a switch.
    ASSERT_EQ(Run("click btn_CloseLoadStagePanel\n" + Row(4, 2, 4) + "click btn_Load\nclick btn_OpenWorkFile\n"), "");
    EXPECT_NE(ui().status().find("请先保存"), std::string::npos) << ui().status();
    ASSERT_EQ(Run("click btn_CloseLoadStagePanel\nclick btn_Save\nclick btn_Load\n"
                  "click if_WorkFile\n" + erase + "type 第二章\nclick btn_OpenWorkFile\n"),
              "");
    // The typed name is resolved below the fixture's folder, and the stage saved a moment ago must
    // not show up among the new folder's temporary records.
    EXPECT_EQ(data().Folder(), folder() / "第二章") << ui().status();
    EXPECT_TRUE(data().mapTempDatas.empty());
}

TEST_F(MapMakerScene, BlockIdsTypedByTheDesignerAreChecked) {
    ASSERT_EQ(Run("click tog_SelBlocks\nclick btn_AddBlock\nclick btn_AddBlock\n"), "");
    ASSERT_EQ(ui().currentData.blocks.size(), 2u);
    const int first = ui().currentData.blocks[0].first, second = ui().currentData.blocks[1].first;
    EXPECT_GT(first, 2);
    // The block added last is the selected one, so typing here renames blocks[1]. Four Backspaces
    // clear an id of up to four digits; a longer default id would need more.
    ASSERT_EQ(Run("click if_BlockID\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype 1\nkey Enter\n"), "");
    EXPECT_EQ(ui().currentData.blocks[1].first, second);
    EXPECT_NE(ui().status().find("大于 2"), std::string::npos) << ui().status();
    // A duplicate is refused with its own message, as two blocks under one id could not be told
    // apart.
    ASSERT_EQ(Run("click if_BlockID\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype " + std::to_string(first) + "\nkey Enter\n"), "");
    EXPECT_NE(ui().status().find("原始的KEY已经存在"), std::string::npos) << ui().status();
    ASSERT_EQ(Run("click if_BlockID\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype 9001\nkey Enter\n"), "");
    EXPECT_EQ(ui().currentData.blocks[1].first, 9001);
    // The selection has to follow the renamed block, or later edits would look for the old id.
    EXPECT_EQ(ui().currentBlockID(), 9001);
}

TEST_F(MapMakerScene, TheBenchPlacesWhatTheDesignerTypedWithinLimits) {
    ASSERT_EQ(Run("click btn_ShowEditArmPanel\nclick btn_AddSoldierComListItem\n"), "");
    ASSERT_EQ(ui().SoldierComDic.size(), 2u);
    ASSERT_EQ(ui().MonsterComDic.size(), 1u);
    ui().SoldierComDic.at(2)->SoldierNum->setText("abc");  // skipped
    ui().MonsterComDic.at(1)->SoldierNum->setText("999");  // clamped
    // Soldier row 1 keeps its default of 3, row 2 adds nothing, and the monster row is cut from
    // 999 to the limit.
    EXPECT_EQ(ui().InitArmy(), 3 + FightBench::kMaxPerRow);
    EXPECT_EQ(FightMgr::Instance().fightSoldiers.size(), 3u);
    EXPECT_EQ(FightMgr::Instance().fightMonsters.size(), static_cast<size_t>(FightBench::kMaxPerRow));
    tw->Step(30);
    ASSERT_EQ(Run("click btn_HideArmy\n"), "");
    EXPECT_TRUE(FightMgr::Instance().fightSoldiers.empty());
    ASSERT_EQ(Run("click btn_OneSpeedSoldier\nframes 2\n"), "");
    EXPECT_EQ(FightMgr::Instance().LiveSoldiers().size() + FightMgr::Instance().LiveMonsters().size(), 2u);
}

TEST_F(EditorFixture, BenchRowsAreParsedStrictly) {
    struct Case {
        const char *id, *count;
        bool monster;
        // No value means the row must be refused; otherwise it is the count after clamping.
        std::optional<int> placed;
    };
    const std::vector<Case> cases = {
        {"1001", "3", false, 3}, {"1001", "", false, std::nullopt}, {"1001", "2x", false, std::nullopt},
        {"1001", "0", false, std::nullopt}, {"1001", "-4", false, std::nullopt}, {"", "3", false, std::nullopt},
        {"424242", "1", false, std::nullopt}, {"2001", "1", false, std::nullopt},  // a monster is no army
        {"2001", "1", true, 1}, {"2001", "100000", true, FightBench::kMaxPerRow},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto row = FightBench::ParseRow(c.id, c.count, c.monster, problem);
        EXPECT_EQ(row ? std::optional<int>(row->count) : std::nullopt, c.placed) << c.id << " " << c.count;
        // A refusal must come with a reason for the designer to read.
        if (!row) EXPECT_FALSE(problem.empty());
    }
}

TEST(MapItemLookTest, TheColouringRule) {
    using M = std::map<int, bool>;
    struct Case {
        // Key -1 stands for the target map, -2 for the starting island, and positive keys are
        // block ids.
        M mode;
        int selected;
        bool showAll;
        std::string label;
    };
    // A block's label wins when that block is selected or showAll is set. With block 7 on a map
    // cell and 8 selected, the cell reads "Map", but with showAll it reads "7".
    const std::vector<Case> cases = {
        {{{-1, false}, {-2, false}}, 0, false, ""},
        {{{-1, true}, {-2, false}}, 0, false, "Map"},
        {{{-1, true}, {-2, true}}, 0, true, "Init"},
        {{{-1, true}, {-2, false}, {7, true}}, 7, false, "7"},
        {{{-1, true}, {-2, false}, {7, true}}, 8, false, "Map"},
        {{{-1, true}, {-2, false}, {7, true}}, 8, true, "7"},
        {{{-1, true}, {-2, true}, {7, true}, {9, true}}, 7, true, "7"},  // the painted block stays on top
    };
    for (const auto& c : cases) EXPECT_EQ(MapItem::LookFor(c.mode, c.selected, c.showAll).label, c.label);
    EXPECT_EQ(MapItem::LookFor({{7, true}}, 7, false).color, MapItem::BlockColor(7, true));
    EXPECT_NE(MapItem::BlockColor(7, false), MapItem::BlockColor(8, false));
}

TEST(PlayLauncherTest, TheCommandIsAnArgumentVectorFromTheRunningExecutable) {
    const auto args = PlayLauncher::BuildArguments("/opt/q/quillfen", "/d/Editor/Export/assets; rm -rf ~", "/d/Editor/PlayData", 311);
    // The folder with spaces and a semicolon stays a single element, since arguments are passed as
    // a list and not joined into a command line.
    const std::vector<std::string> want = {"/opt/q/quillfen", "--assets", "/d/Editor/Export/assets; rm -rf ~",
                                           "--data-dir", "/d/Editor/PlayData", "--stage", "311"};
    EXPECT_EQ(args, want);
    EXPECT_FALSE(PlayLauncher::SelfExecutable().empty());
}

}  // namespace
}  // namespace qftest

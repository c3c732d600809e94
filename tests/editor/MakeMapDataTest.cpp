/*
 * Takes the editor's stage lists through saving, reloading, copying, renaming, deleting, recovery
 * and a change of folder. Two sets of stages live side by side: the game's own (flag false) and
 * the editor's working ones (flag true), and edits must reach only the second. SaveData answers
 * with a status, and its flag tells whether replacing a working stage has been agreed to.
 * MakeMapData::ResetForTests stands for closing the editor, so what is found afterwards must have
 * come from the files.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/WorkingListFile.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/editor/EditorFixture.h"

namespace qftest {
namespace {

using Status = MakeMapData::SaveStatus;

class MakeMapDataTest : public EditorFixture {};

TEST_F(MakeMapDataTest, SavedStagesComeBackFromTheSameFilesWithABackupOfTheLastSave) {
    CreateStageData stage = GoodStage();
    ASSERT_EQ(data().SaveData(stage, false).status, Status::Saved);
    EXPECT_TRUE(engine::Files::Exists(folder() / "mapdata.json"));
    stage.StageName = "改过的名字";
    ASSERT_EQ(data().SaveData(stage, true).status, Status::Saved);
    // The second save moves the earlier contents to the .bak file, so the old name is found there.
    EXPECT_NE(ReadFile(folder() / "mapdata.json.bak").find("测试岛"), std::string::npos);

    // The next session starts from what the last one wrote.
    MakeMapData::ResetForTests();
    const StageDataItem* again = data().FindStage(stage.StageID, true);
    ASSERT_NE(again, nullptr);
    // Comparing the whole stage shows that grids, blocks and block ids all survive the trip
    // through the files.
    EXPECT_EQ(data().LoadStage(*again, true), stage);
}

TEST_F(MakeMapDataTest, SavingOverAnExistingStageKeepsTheEditsButAsksFirst) {
    CreateStageData stage = GoodStage();
    ASSERT_EQ(data().SaveData(stage, false).status, Status::Saved);

    // A separate stage under the same id, changed in name, map and number of blocks, so that a
    // partial overwrite would show.
    CreateStageData other = GoodStage(stage.StageID);
    other.StageName = "另一个";
    other.mapData[0][4] = 1;
    other.blocks.pop_back();
    // Until the overwrite is confirmed nothing may change, which is why the old name is looked up
    // right after.
    EXPECT_EQ(data().SaveData(other, false).status, Status::NeedsConfirm);
    EXPECT_EQ(data().FindStage(stage.StageID, true)->name, "测试岛");

    ASSERT_EQ(data().SaveData(other, true).status, Status::Saved);
    const StageDataItem* saved = data().FindStage(stage.StageID, true);
    EXPECT_EQ(saved->name, "另一个");
    EXPECT_EQ(saved->MapData, other.mapData);
    EXPECT_EQ(saved->blockValue, other.BlockValue());
    // The saved stage must replace the old entry. A second entry with the same id would leave
    // lookups answering only one of them.
    EXPECT_EQ(std::count_if(data().mapTempDatas.begin(), data().mapTempDatas.end(), [&](auto& m) { return m.id == stage.StageID; }), 1);
}

TEST_F(MakeMapDataTest, LoadedStagesAreCopiesAndMissingBlocksAreNamed) {
    const StageDataItem* game = data().FindStage("1", false);
    ASSERT_NE(game, nullptr);
    // Copies are taken because the comparison after the save needs the values from before it.
    const StageDataItem before = *game;
    const std::vector<BlockData> blocksBefore = data().blockDatas;

    CreateStageData stage = data().LoadStage(*game, false);
    ASSERT_FALSE(stage.blocks.empty());
    stage.mapData[0][0] = 1;
    stage.blocks.front().second.BlockDataList[0][0] = 1;
    // No confirmation is asked for although the game has a stage 1: the editor's own list does not
    // hold that id yet, and the save goes there.
    ASSERT_EQ(data().SaveData(stage, false).status, Status::Saved);
    EXPECT_EQ(data().FindStage("1", false)->MapData, before.MapData);
    ASSERT_EQ(data().blockDatas.size(), blocksBefore.size());
    EXPECT_EQ(data().blockDatas.front().BlockDataList, blocksBefore.front().BlockDataList);

    StageDataItem broken = before;
    // A block id that no list knows does not stop the loading. It is reported in missingBlocks and
    // left out of the stage's blocks.
    broken.blockValue += ",987654";
    CreateStageData loaded = data().LoadStage(broken, false);
    EXPECT_EQ(loaded.missingBlocks, std::vector<int>{987654});
    EXPECT_FALSE(loaded.HasBlock(987654));
}

TEST_F(MakeMapDataTest, BlockIdsAvoidPlayRulesAndEveryStage) {
    int highest = 0;
    for (const auto& b : data().blockDatas) highest = std::max(highest, b.id);
    CreateStageData stage = GoodStage();
    EXPECT_GT(data().GetSingleBlockID(), highest);
    // The stage is not saved yet, so its block ids are known only through the argument. Without it
    // the new id could equal one the stage already uses.
    EXPECT_GT(data().GetSingleBlockID(&stage), stage.blocks.back().first);

    const int gameBlock = data().blockDatas.front().id;
    // Ids 1 and 2 are refused along with 0, negative numbers and ids taken by a game block.
    for (int bad : {1, 2, 0, -5, gameBlock}) EXPECT_NE(data().BlockIdProblem(bad, stage.StageID), "") << bad;
    EXPECT_EQ(data().BlockIdProblem(data().GetSingleBlockID(&stage), stage.StageID), "");
    // A game stage edited in the editor keeps its own blocks.
    EXPECT_EQ(data().BlockIdProblem(gameBlock, data().mapDatas.front().id), "");

    // One bad block id refuses the whole save, and the stage list stays empty instead of holding a
    // stage with a block missing.
    stage.blocks.front().first = gameBlock;
    EXPECT_EQ(data().SaveData(stage, false).status, Status::Refused);
    EXPECT_TRUE(data().mapTempDatas.empty());
}

TEST_F(MakeMapDataTest, BlocksWithoutGuardsAreWrittenWithAnEmptyGuardText) {
    CreateStageData stage = GoodStage();
    stage.blocks.back().second.monster.clear();
    ASSERT_EQ(data().SaveData(stage, false).status, Status::Saved);
    // The member must be present in the file even when the block has no guards. The searched text
    // has no spaces because the file is written without them.
    EXPECT_NE(ReadFile(folder() / "blockdata.json").find("\"monster\":\"\""), std::string::npos);
}

TEST_F(MakeMapDataTest, StageListSearchDuplicateRenameDelete) {
    CreateStageData stage = GoodStage();
    stage.StageName = "珊瑚礁";
    ASSERT_EQ(data().SaveData(stage, false).status, Status::Saved);

    auto rows = data().Search("珊瑚");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].isTemp);
    // An empty search lists the game's stages together with the working ones, hence at least one
    // more than the game has.
    EXPECT_GE(data().Search("").size(), data().mapDatas.size() + 1);

    std::string message;
    auto copy = data().DuplicateStage(stage.StageID, true, message);
    ASSERT_TRUE(copy) << message;
    CreateStageData copied = data().LoadStage(*data().FindStage(*copy, true), true);
    ASSERT_EQ(copied.blocks.size(), stage.blocks.size());
    // The copy gets block ids of its own. If it shared them, editing or deleting the copy would
    // also hit the original's blocks.
    for (auto& [id, b] : copied.blocks) EXPECT_FALSE(stage.HasBlock(id));
    EXPECT_EQ(copied.blocks.front().second.BlockDataList, stage.blocks.front().second.BlockDataList);

    EXPECT_FALSE(data().RenameStage(*copy, "1", message));  // a game stage's id
    // The id of another working stage is refused as well, since two stages could then not be told
    // apart.
    EXPECT_FALSE(data().RenameStage(*copy, stage.StageID, message));
    ASSERT_TRUE(data().RenameStage(*copy, "新岛", message)) << message;
    EXPECT_TRUE(data().FindStage("新岛", true));

    // Deleting a stage takes its blocks along, and exactly as many as it had: the original's three
    // must remain.
    const size_t blocksBefore = data().blockTempDatas.size();
    ASSERT_TRUE(data().DeleteStage("新岛", message)) << message;
    EXPECT_EQ(data().blockTempDatas.size(), blocksBefore - stage.blocks.size());
    EXPECT_FALSE(data().DeleteStage("1", message));  // game stages are not the editor's to delete

    // Rename and delete must have been written to disk at once, as no further save happens before
    // this restart.
    MakeMapData::ResetForTests();
    EXPECT_FALSE(data().FindStage("新岛", true));
    EXPECT_TRUE(data().FindStage(stage.StageID, true));
}

TEST_F(MakeMapDataTest, ABrokenWorkingFileIsSetAsideAndTheBackupUsed) {
    CreateStageData stage = GoodStage();
    ASSERT_EQ(data().SaveData(stage, false).status, Status::Saved);
    ASSERT_EQ(data().SaveData(stage, true).status, Status::Saved);  // now the .bak holds it too
    // The file now ends in the middle of a row, as if writing had been cut short.
    ASSERT_TRUE(engine::Files::WriteAtomic(folder() / "mapdata.json", "[{\"id\": "));

    engine::LogCapture log;
    // The lists are read again on the next data() call, so the capture has to be in place before
    // it.
    MakeMapData::ResetForTests();
    EXPECT_TRUE(data().FindStage(stage.StageID, true));
    // The unreadable file is kept under another name, so its contents can still be looked at by
    // hand.
    EXPECT_TRUE(engine::Files::Exists(folder() / "mapdata.json.broken"));
    EXPECT_TRUE(log.Contains("已从备份恢复"));
}

TEST_F(MakeMapDataTest, TypedWorkingFoldersStayInsideTheEditorFolder) {
    // This stage stays in the default folder and is what the count of 1 at the end refers to.
    ASSERT_EQ(data().SaveData(GoodStage(), false).status, Status::Saved);
    std::filesystem::create_directories(folder() / "草稿");
    // Both links have plain names without "..", so checking the text of the path is not enough;
    // where it really leads must be checked too.
    std::filesystem::create_symlink(temp.path(), folder() / "草稿/出去");
    std::filesystem::create_directory_symlink(AssetsDir(), folder() / "游戏");
    std::string message;
    // Covers parent steps, an absolute path, empty parts, a backslash, a drive letter, the names
    // Export and PlayData, and the two links. Each must be refused with a message while the
    // current folder stays as it was.
    for (const char* bad : {"../Datas", "/etc", "草稿/../../x", "a//b", "a/", "..\\x", "C:x", "Export", "PlayData/x", "草稿/出去", "游戏"}) {
        EXPECT_FALSE(data().OpenWorkingSet(bad, message)) << bad;
        EXPECT_FALSE(message.empty()) << bad;
        EXPECT_EQ(data().Folder(), folder()) << bad;
    }
    // A new set starts empty and its saves stay in it.
    ASSERT_TRUE(data().OpenWorkingSet(" 草稿/海湾 ", message)) << message;
    EXPECT_EQ(data().Folder(), folder() / "草稿" / "海湾");
    EXPECT_TRUE(data().mapTempDatas.empty());
    ASSERT_EQ(data().SaveData(GoodStage("7001"), false).status, Status::Saved);
    EXPECT_TRUE(engine::Files::Exists(folder() / "草稿/海湾/mapdata.json"));
    // An empty name leads back to the default folder, where stage 7001 from the other set must not
    // appear.
    ASSERT_TRUE(data().OpenWorkingSet("", message));
    EXPECT_EQ(data().mapTempDatas.size(), 1u);
    EXPECT_EQ(data().FindStage("7001", true), nullptr);
}

TEST(WorkingListFileTest, NamesAndPathsStayInsideTheFolder) {
    for (const char* bad : {"", "..", "a/b", "..\\x", "x\ny"}) EXPECT_FALSE(WorkingListFile::IsSafeFileName(bad)) << bad;
    EXPECT_TRUE(WorkingListFile::IsSafeFileName("关卡 12.json"));
    EXPECT_TRUE(WorkingListFile::IsInside("/data/Editor/Export/assets", "/data/Editor"));
    // The ".." is resolved before comparing, which makes this /data/assets.
    EXPECT_FALSE(WorkingListFile::IsInside("/data/Editor/../assets", "/data/Editor"));
    // Whole path parts are compared. A plain text prefix test would accept EditorX because it
    // begins with Editor.
    EXPECT_FALSE(WorkingListFile::IsInside("/data/EditorX", "/data/Editor"));
}

}  // namespace
}  // namespace qftest

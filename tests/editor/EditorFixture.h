/*
 * Gives each editor test its own MakeMapData lists and temp folder, plus builders for blocks and a
 * stage that can be saved as it is. SetUp chooses the folders and then drops lists and tables
 * loaded earlier, so that the next data() call reads from the right places. A test may call
 * MakeMapData::ResetForTests midway to act out a restart over the same files.
 */
#pragma once
// The map maker's lists over the shipped game tables, with the editor's folder in a temp folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/validate/ContentValidator.h"
#include "editor/CreateStageData.h"
#include "editor/MakeMapData.h"
#include "engine/core/Resources.h"
#include "player/PlayerDataTools.h"
#include "tests/support/TestWorld.h"

namespace qftest {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Get().SetRoot(AssetsDir());
        ContentValidator::ForgetTables();
        PlayerDataTools::Instance().SetDataFolder(temp.path());
        MakeMapData::ResetForTests();
    }
    // Runs before the temp member is destroyed, so no loaded list outlives the folder it came
    // from.
    void TearDown() override {
        MakeMapData::ResetForTests();
        ContentValidator::ForgetTables();
        engine::Resources::Get().SetRoot(AssetsDir());
    }
    MakeMapData& data() { return MakeMapData::Instance(); }
    std::filesystem::path folder() const { return temp.path() / "Editor"; }

    // Both ends of the row and column ranges are included. The grid must already be large enough,
    // as nothing is checked here.
    static void Fill(IntGrid& g, int r0, int r1, int c0, int c1) {
        for (int i = r0; i <= r1; ++i)
            for (int j = c0; j <= c1; ++j) g[i][j] = 1;
    }
    static BlockData Block(int r0, int r1, int c0, int c1, int clan, std::string monster) {
        BlockData b;
        b.BlockDataList = CreateStageData::EmptyGrid();
        Fill(b.BlockDataList, r0, r1, c0, c1);
        b.clan = clan;
        b.monster = std::move(monster);
        b.power = 10;
        return b;
    }
    // A playable stage: a 6 x 6 target, the bottom two rows to start on, three blocks above.
    CreateStageData GoodStage(const std::string& id = "") {
        CreateStageData s;
        // Without an id the stage takes the next free one, which depends on what the lists hold at
        // that moment.
        s.StageID = id.empty() ? std::to_string(data().GetSingleMapID()) : id;
        s.StageName = "测试岛";
        Fill(s.mapData, 4, 9, 2, 7);
        Fill(s.initIslandData, 8, 9, 2, 7);
        // The start rows cover 12 cells and the blocks 12, 6 and 6, which together fill the 36
        // target cells without overlap. The ids count up from one call because the list does not
        // know these unsaved blocks, and asking again could return the same id.
        int next = data().GetSingleBlockID();
        s.blocks.emplace_back(next, Block(6, 7, 2, 7, 2, "2001,2"));
        s.blocks.emplace_back(next + 1, Block(4, 5, 2, 4, 2, "2001,1:2002,1"));
        s.blocks.emplace_back(next + 2, Block(4, 5, 5, 7, 1, "2001,1"));
        return s;
    }
    // A file that cannot be read gives an empty text, so a search in it fails the test's check.
    std::string ReadFile(const std::filesystem::path& p) {
        return engine::Resources::ReadFileText(p).value_or("");
    }

    TempDir temp;
};

}  // namespace qftest

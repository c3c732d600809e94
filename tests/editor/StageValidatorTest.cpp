/*
 * Starts from a stage that passes every rule and breaks it in one way per case, expecting
 * StageValidator::Validate to report the matching StageRule. GoodStage supplies the stage and
 * Context the surroundings it is judged against, so the first test is the ground for the others:
 * if the good stage had a problem, a broken case could pass for the wrong reason. The last test
 * leaves the stage whole and breaks the army table instead, which needs a private copy of the
 * assets.
 */
#include <gtest/gtest.h>

#include <functional>

#include "editor/StageValidator.h"
#include "engine/io/Files.h"
#include "tests/editor/EditorFixture.h"

namespace qftest {
namespace {

class StageValidatorTest : public EditorFixture {
protected:
    // The id 77 is taken on purpose: the case "id of another stage" collides with it. Both values
    // are shared by the good and the broken stages, so a change here must keep GoodStage valid.
    StageValidator::Context Context() {
        StageValidator::Context c;
        c.otherStageIds = {"77"};
        c.balancingPoint = 4;  // at most 9 soldiers
        return c;
    }
};

// Adds one failure per problem, so a regression shows all the messages at once; an empty list
// passes.
TEST_F(StageValidatorTest, AGoodStageHasNoProblem) {
    const auto problems = StageValidator::Validate(GoodStage(), Context());
    for (const auto& p : problems) ADD_FAILURE() << p.message;
}

// The label names the case in a failure, the rule is the one that must be reported, and breakIt
// edits the stage it is handed in place.
struct BrokenCase {
    const char* what;
    StageRule rule;
    std::function<void(CreateStageData&)> breakIt;
};

TEST_F(StageValidatorTest, EachBrokenStageIsReportedUnderItsRule) {
    // Returns a reference, so an assignment through it changes the stage. The lambdas below
    // capture this helper by reference, which holds because it lives as long as the list of cases.
    auto block = [](CreateStageData& s, int n) -> BlockData& { return s.blocks[n].second; };
    // Numbers here lean on GoodStage's layout. It has three blocks, so adding four with the ids
    // 9000 to 9003 makes seven. A case may break further rules besides its own: a lowered target,
    // for example, also leaves cells of the upper blocks outside it.
    const std::vector<BrokenCase> cases = {
        {"no id", StageRule::StageId, [](auto& s) { s.StageID.clear(); }},
        {"id of another stage", StageRule::StageId, [](auto& s) { s.StageID = "77"; }},
        {"id of letters", StageRule::StageId, [](auto& s) { s.StageID = "abc"; }},
        {"negative id", StageRule::StageId, [](auto& s) { s.StageID = "-5"; }},
        {"id past the table's range", StageRule::StageId, [](auto& s) { s.StageID = "99999999999"; }},
        {"id 0", StageRule::StageId, [](auto& s) { s.StageID = "0"; }},
        {"id with a leading zero", StageRule::StageId, [](auto& s) { s.StageID = "07"; }},
        {"block clan 7", StageRule::BlockClan, [&](auto& s) { block(s, 0).clan = 7; }},
        {"no name", StageRule::StageName, [](auto& s) { s.StageName.clear(); }},
        {"empty target", StageRule::MapEmpty, [](auto& s) { s.mapData = CreateStageData::EmptyGrid(); }},
        {"no starting island", StageRule::InitEmpty, [](auto& s) { s.initIslandData = CreateStageData::EmptyGrid(); }},
        {"starting island outside", StageRule::InitOutsideMap, [](auto& s) { s.initIslandData[9][8] = 1; }},
        {"one block", StageRule::BlockCount, [](auto& s) { s.blocks.resize(1); }},
        {"no block", StageRule::BlockCount, [](auto& s) { s.blocks.clear(); }},
        {"seven blocks", StageRule::BlockCount, [&](auto& s) { for (int n = 0; n < 4; ++n) s.blocks.emplace_back(9000 + n, block(s, 2)); }},
        {"missing record", StageRule::BlockMissing, [](auto& s) { s.missingBlocks.push_back(424242); }},
        {"block id 1", StageRule::BlockId, [](auto& s) { s.blocks[0].first = 1; }},
        {"empty block", StageRule::BlockEmpty, [&](auto& s) { block(s, 1).BlockDataList = CreateStageData::EmptyGrid(); }},
        {"block outside target", StageRule::BlockOutsideMap, [&](auto& s) { block(s, 0).BlockDataList[3][3] = 1; }},
        {"block over the start", StageRule::BlockOverlap, [&](auto& s) { block(s, 0).BlockDataList[8][2] = 1; }},
        {"blocks overlap", StageRule::BlockOverlap, [&](auto& s) { block(s, 1).BlockDataList[4][5] = 1; }},
        {"hole in the target", StageRule::NotCovered, [&](auto& s) { block(s, 0).BlockDataList[6][2] = 0; }},
        {"target starts low", StageRule::TopRow, [](auto& s) {
             // The target is redrawn in rows 7 to 9, columns 2 to 7, so its upper rows are empty
             // while the map itself is not, which keeps this apart from the "empty target" case.
             s.mapData = CreateStageData::EmptyGrid();
             Fill(s.mapData, 7, 9, 2, 7);
         }},
        {"front rows on the edge", StageRule::EdgeColumns, [](auto& s) { s.mapData[5][0] = 1; }},
        {"guard text malformed", StageRule::GuardText, [&](auto& s) { block(s, 0).monster = "2001;2"; }},
        {"guard unknown", StageRule::GuardText, [&](auto& s) { block(s, 0).monster = "2001,1:77777,1"; }},
        {"guard count 0", StageRule::GuardZero, [&](auto& s) { block(s, 1).monster = "2001,1:2002,0"; }},
        {"enemy block unguarded", StageRule::EnemyWithoutGuards, [&](auto& s) { block(s, 0).monster = ""; }},
        {"more guards than cells", StageRule::GuardsOverCells, [&](auto& s) { block(s, 1).monster = "2001,7"; }},
        {"starting island too small", StageRule::ArmyOverInit, [](auto& s) {
             // The start shrinks to row 9, columns 2 to 7: six cells against an army of up to
             // nine. The extra block 9100 is laid on row 8 of the same columns, so that row is
             // still occupied.
             s.initIslandData = CreateStageData::EmptyGrid();
             Fill(s.initIslandData, 9, 9, 2, 7);
             s.blocks.emplace_back(9100, Block(8, 8, 2, 7, 1, ""));
         }},
    };
    for (const auto& c : cases) {
        // A fresh stage for every case, so that one case's damage cannot satisfy the next one's
        // rule.
        CreateStageData s = GoodStage();
        c.breakIt(s);
        const auto problems = StageValidator::Validate(s, Context());
        // Asks for presence, not for a single problem, because some edits break several rules
        // together.
        EXPECT_TRUE(StageValidator::HasRule(problems, c.rule)) << c.what;
        for (const auto& p : problems) EXPECT_FALSE(p.message.empty()) << c.what;
    }
}

TEST_F(StageValidatorTest, AGuardThatTurnsIntoNoArmyIsReported) {
    // No shipped monster lacks its army, so the army table is the one left short.
    TempDir assets;
    std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    // An empty array is still a readable table, just without rows, so monsters are found but lead
    // to no army.
    engine::Files::WriteAtomic(assets.path() / "Json/Armydata.json", "[]");
    engine::Resources::Get().SetRoot(assets.path());
    // Must come between the change of root and the validation; otherwise army rows already loaded
    // from the shipped assets could still answer.
    ContentValidator::ForgetTables();
    const auto problems = StageValidator::Validate(GoodStage(), Context());
    EXPECT_TRUE(StageValidator::HasRule(problems, StageRule::ChangeSoldier));
}

}  // namespace
}  // namespace qftest

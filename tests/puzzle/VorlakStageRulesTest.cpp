// The puzzle stage's flow rules, asked directly: the battle button, the board's fill and the one
// result a stage takes.
#include <gtest/gtest.h>

#include "puzzle/VorlakStageRules.h"

namespace {

using PuzzleStep = VorlakGameStpe;

TEST(VorlakStageRulesTest, TheBattleMayBeAskedForWithTwoBlocksPlacedAndNoneHeld) {
    struct Case {
        int placed;
        bool holding;
        PuzzleStep step;
        bool want;
    };
    // Each refused row breaks one condition: too few blocks, a block in hand, or a step outside
    // Puzzle and PuzzleComplate. Five placed blocks do not help in FightWin or None, so a high
    // count never outweighs the step.
    const Case cases[] = {
        {2, false, PuzzleStep::Puzzle, true},         {2, false, PuzzleStep::PuzzleComplate, true}, {1, false, PuzzleStep::Puzzle, false},
        {2, true, PuzzleStep::Puzzle, false},         {2, false, PuzzleStep::BlockAutoMove, false}, {2, false, PuzzleStep::Fight, false},
        {5, false, PuzzleStep::FightWin, false},      {5, false, PuzzleStep::None, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VorlakStageRules::CanStartFight(c.placed, c.holding, c.step), c.want) << c.placed << " " << static_cast<int>(c.step);
    EXPECT_TRUE(VorlakStageRules::TakesMoves(PuzzleStep::Puzzle));
    EXPECT_FALSE(VorlakStageRules::TakesMoves(PuzzleStep::BlockAutoMove));
}

// A board of 0 cells reports a fill of 0, where 0 / 0 would give a value that is not a number. A
// result needs a real stage, so -1 is refused, and the step must still be Fight: once it is
// FightWin or FightLose a second result is turned away.
TEST(VorlakStageRulesTest, TheFillNeverDividesByZeroAndAResultCountsOnce) {
    EXPECT_FLOAT_EQ(VorlakStageRules::BoardFill(3, 12), 0.25f);
    EXPECT_FLOAT_EQ(VorlakStageRules::BoardFill(0, 0), 0.0f);
    EXPECT_TRUE(VorlakStageRules::TakesResult(101, PuzzleStep::Fight));
    EXPECT_FALSE(VorlakStageRules::TakesResult(-1, PuzzleStep::Fight));
    EXPECT_FALSE(VorlakStageRules::TakesResult(101, PuzzleStep::FightWin));
    EXPECT_FALSE(VorlakStageRules::TakesResult(101, PuzzleStep::FightLose));
}

}  // namespace

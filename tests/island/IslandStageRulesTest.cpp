// The island stage's flow rules, asked directly: who may lift and move a block in which step,
// when the target counts as covered, and what follows a block won.
#include <gtest/gtest.h>

#include "island/IslandStageRules.h"

namespace {

using IslandStep = GameStep;
using Ask = IslandStageRules::LiftAsk;

// Rows call the rule directly with no scene loaded, so a failing row names one broken condition
// through its text.
TEST(IslandStageRulesTest, ABlockIsLiftedOnlyWhenTheStageLetsIt) {
    struct Case {
        Ask ask;
        bool want;
        const char* why;
    };
    // An ask holds the step, whether a block is already held, whether the blocks have settled
    // after the fly-in, the block's id and whether it lies on the target. Each refused row differs
    // from an accepted one in a single field, so keep new rows that way.
    const Case cases[] = {
        {{IslandStep::Free, false, true, 7, false}, true, "placing, a loose block"},
        {{IslandStep::Free, false, true, 7, true}, true, "placing, a block back off the target"},
        {{IslandStep::Fight, false, true, 7, false}, true, "a fight, a loose block"},
        {{IslandStep::Fight, false, true, 7, true}, false, "a fight, a block on the target"},
        {{IslandStep::Free, true, true, 7, false}, false, "one block at a time"},
        {{IslandStep::Free, false, false, 7, false}, false, "during the fly-in"},
        {{IslandStep::Free, false, true, 1, false}, false, "the player's own island"},
        {{IslandStep::None, false, true, 7, false}, false, "no stage"},
        {{IslandStep::Result, false, true, 7, false}, false, "the stage is over"},
        {{IslandStep::BossFight, false, true, 7, false}, false, "the boss fight"},
        {{IslandStep::IslandDown, false, true, 7, false}, false, "a landing"},
        {{IslandStep::IslandCompose, false, true, 7, false}, false, "the merge"},
    };
    for (const Case& c : cases) EXPECT_EQ(IslandStageRules::MayLift(c.ask), c.want) << c.why;
    // The first call is the accepted one; each call after it changes one argument, so every
    // refusal has one cause.
    EXPECT_TRUE(IslandStageRules::MayMoveHeld(IslandStep::Free, true, true, false));
    EXPECT_FALSE(IslandStageRules::MayMoveHeld(IslandStep::Free, true, true, true));
    EXPECT_FALSE(IslandStageRules::MayMoveHeld(IslandStep::IslandDown, true, true, false));
    EXPECT_FALSE(IslandStageRules::MayMoveHeld(IslandStep::BossFight, true, true, false));
    EXPECT_FALSE(IslandStageRules::MayMoveHeld(IslandStep::Free, false, true, false));
}

TEST(IslandStageRulesTest, TheTargetIsCoveredWhenNoOpenCellLacksGround) {
    const IntGrid target = {{1, 1}, {1, 0}};
    EXPECT_TRUE(IslandStageRules::TargetCovered(target, {{1, 1}, {1, 0}}));
    // Ground on (1, 1), which the target leaves closed, does not spoil the cover.
    EXPECT_TRUE(IslandStageRules::TargetCovered(target, {{1, 1}, {1, 1}}));
    // Here (1, 0) is open in the target and has no ground, and one such cell is enough to refuse.
    EXPECT_FALSE(IslandStageRules::TargetCovered(target, {{1, 1}, {0, 0}}));
    // A block fits where open target cells are free of ground; one without cells never does.
    EXPECT_TRUE(IslandStageRules::FitsSomewhere({{1}}, target, {{1, 1}, {0, 0}}));
    // Only (1, 0) is both open and free. A block two cells wide laid there would also need (1, 1),
    // which is no target cell.
    EXPECT_FALSE(IslandStageRules::FitsSomewhere({{1, 1}}, target, {{1, 1}, {0, 0}}));
    // The whole target is free, yet a block with no filled cell must not pass just because none of
    // its cells collides.
    EXPECT_FALSE(IslandStageRules::FitsSomewhere({{0}}, target, {{0, 0}, {0, 0}}));
}

TEST(IslandStageRulesTest, AfterABlockIsWonTheFightThePlacingOrTheMergeFollows) {
    // With both flags set the first one decides, so the fight comes before further placing.
    EXPECT_EQ(IslandStageRules::StepAfterBlockWon(true, true), IslandStep::Fight);
    EXPECT_EQ(IslandStageRules::StepAfterBlockWon(false, true), IslandStep::Free);
    // No value means that neither a fight nor placing is left, which is where the merge comes in.
    EXPECT_EQ(IslandStageRules::StepAfterBlockWon(false, false), std::nullopt);
    for (IslandStep s : {IslandStep::Free, IslandStep::Fight, IslandStep::IslandDown}) EXPECT_TRUE(IslandStageRules::MayCompose(s));
    // IslandCompose is in the refused list, so a merge already under way cannot be started again.
    for (IslandStep s : {IslandStep::None, IslandStep::IslandCompose, IslandStep::BossFight, IslandStep::Result}) EXPECT_FALSE(IslandStageRules::MayCompose(s));
    // Both the flag and the step must agree: the calls below drop the flag once, then keep it and
    // change the step.
    EXPECT_TRUE(IslandStageRules::MayBeginBossFight(true, IslandStep::IslandCompose));
    EXPECT_FALSE(IslandStageRules::MayBeginBossFight(false, IslandStep::IslandCompose));
    EXPECT_FALSE(IslandStageRules::MayBeginBossFight(true, IslandStep::BossFight));
    EXPECT_FALSE(IslandStageRules::MayBeginBossFight(true, IslandStep::Result));
}

}  // namespace

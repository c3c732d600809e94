/*
 * Decides the stage's questions from arguments alone: nothing is stored or changed here, so the
 * caller must pass current values and act on the answer itself. Step checks are combined with grid
 * tests, the latter reading cells through IslandGrid and leaving placement to DragRules.
 */
#include "island/IslandStageRules.h"

#include "island/DragRules.h"
#include "island/IslandGrid.h"

bool IslandStageRules::MayLift(const LiftAsk& a) {
    if (a.holding || !Running(a.step) || a.step == GameStep::BossFight) return false;
    if (!a.blocksArrived || a.islandID == 1) return false;
    if (a.step == GameStep::IslandDown || a.step == GameStep::IslandCompose) return false;
    // Only a fight makes the block's place matter: on the target it stays put, off the target it
    // can still be lifted.
    return !(a.step == GameStep::Fight && a.onTarget);
}

bool IslandStageRules::MayMoveHeld(GameStep step, bool canTouch, bool holding, bool landing) {
    return step != GameStep::BossFight && step != GameStep::IslandDown && canTouch && holding && !landing;
}

bool IslandStageRules::TargetCovered(const IntGrid& target, const IntGrid& player) {
    for (int i = 0; i < IslandGrid::Rows(player); ++i)
        for (int j = 0; j < IslandGrid::Columns(player); ++j)
            if (IslandGrid::ValueAt(target, i, j) == 1 && IslandGrid::ValueAt(player, i, j) == 0) return false;
    return true;
}

// Tries the 19 by 19 offsets from -9 to 9 and stops at the first one Fit reports without error. An
// empty block is refused before the search.
bool IslandStageRules::FitsSomewhere(const IntGrid& block, const IntGrid& target, const IntGrid& player) {
    if (IslandGrid::Cells(block).empty()) return false;
    for (int di = -9; di <= 9; ++di)
        for (int dj = -9; dj <= 9; ++dj)
            if (!DragRules::Fit(block, target, player, di, dj).error) return true;
    return false;
}

bool IslandStageRules::MayCompose(GameStep step) {
    return step == GameStep::Free || step == GameStep::Fight || step == GameStep::IslandDown;
}

// The order gives fighting priority: with an enemy on the target and loose blocks left, the answer
// is Fight, not Free.
std::optional<GameStep> IslandStageRules::StepAfterBlockWon(bool enemyOnTarget, bool looseBlocksLeft) {
    if (enemyOnTarget) return GameStep::Fight;
    if (looseBlocksLeft) return GameStep::Free;
    return std::nullopt;
}

bool IslandStageRules::MayBeginBossFight(bool challenged, GameStep step) {
    return challenged && Running(step) && step != GameStep::BossFight;
}

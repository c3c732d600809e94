#pragma once
// The flow rules of a puzzle stage as plain functions: when the board takes moves, when the
// battle may be asked for, how much of the board counts as covered, and when a result still
// counts. VorlakGameCtl asks them and does the moving; tests ask them directly.
#include "puzzle/VorlakGameStpe.h"

class VorlakStageRules {
public:
    // The board takes picks, rotations and drops only in this step.
    static bool TakesMoves(VorlakGameStpe step) { return step == VorlakGameStpe::Puzzle; }
    // Two or more blocks placed, none held, and the board still in play (covered or not).
    static bool CanStartFight(int placedBlocks, bool holding, VorlakGameStpe step) {
        return placedBlocks > 1 && !holding && (step == VorlakGameStpe::Puzzle || step == VorlakGameStpe::PuzzleComplate);
    }
    // The share of the board covered, 0..1; a board without cells is not covered at all.
    static float BoardFill(int usedCells, int allCells) {
        return allCells > 0 ? static_cast<float>(usedCells) / static_cast<float>(allCells) : 0.0f;
    }
    // A battle's result counts once, and only for a stage that is up.
    static bool TakesResult(int stageID, VorlakGameStpe step) {
        return stageID != -1 && step != VorlakGameStpe::FightWin && step != VorlakGameStpe::FightLose;
    }
};

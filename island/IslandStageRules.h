#pragma once
// The flow rules of an island stage as plain functions: when a block may be lifted, moved and let
// go, when the target counts as covered, when the merge and the boss fight may begin, and which
// step follows a block won. GameCtl asks them and does the moving; tests ask them directly.
#include <optional>

#include "config/core/GridTools.h"
#include "island/GameStep.h"

class IslandStageRules {
public:
    // Between a stage's start and its result.
    static bool Running(GameStep step) { return step != GameStep::None && step != GameStep::Result; }

    struct LiftAsk {
        GameStep step = GameStep::None;
        bool holding = false;        // a block is held or landing already
        bool blocksArrived = false;  // the fly-in is over
        int islandID = 0;            // the touched island (1: the player's own)
        bool onTarget = false;       // the block lies on the target
    };
    // One block at a time, none while the stage has not begun or is over, never the player's own
    // island, none during a landing or the merge, and in a fight none of the blocks on the target.
    static bool MayLift(const LiftAsk& ask);
    // The held block follows the finger and may be let go outside the boss fight and a landing.
    static bool MayMoveHeld(GameStep step, bool canTouch, bool holding, bool landing);

    // Every open target cell has the player's ground on it.
    static bool TargetCovered(const IntGrid& target, const IntGrid& player);
    // The block fits on the target at some offset (a diagnostic for a stage left unfinished).
    static bool FitsSomewhere(const IntGrid& block, const IntGrid& target, const IntGrid& player);

    // The merge begins only from placing or fighting (and so once a stage).
    static bool MayCompose(GameStep step);
    // After a block's guards are beaten: fight on while an enemy block lies on the target, place
    // on while loose blocks are left; nothing when the merge comes next.
    static std::optional<GameStep> StepAfterBlockWon(bool enemyOnTarget, bool looseBlocksLeft);
    // The boss fight begins once after the challenge, while the stage runs.
    static bool MayBeginBossFight(bool challenged, GameStep step);
};

#pragma once
// The puzzle stage controller's step. The numbers are part of the save-free contract with the
// screens and the battle, so they never change.
#include <cstdint>

enum class VorlakGameStpe : int32_t {
    None = 0,            // no stage loaded
    Puzzle = 1,          // the board takes block moves
    PuzzleComplate = 2,  // every board cell covered: no more moves
    BlockAutoMove = 3,   // a released block is flying back
    Fight = 4,           // the battle was confirmed: the board is frozen until the stage ends
    FightWin = 5,
    FightLose = 6,
};

#pragma once
// The rules of dragging a block as plain functions: where a held block snaps, which of its cells
// may land, the combined ground of the player's island and the dropped blocks, and how a pointer
// move on the screen becomes a move on the sea.
#include <optional>
#include <string>
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"
#include "engine/physics/Geometry.h"
#include "island/IslandData.h"
#include "island/IslandGrid.h"

enum class CellFit { Allowed, NotAllowed, Neither };

struct DropSnap {
    int ir = 0, jr = 0;
    engine::Vec3 touchTargetPos;  // relative to the player's island
};

struct DropFit {
    struct Cell {
        GridPos block;   // the block's own cell
        GridPos target;  // the target cell under it
        CellFit fit = CellFit::Neither;
    };
    std::vector<Cell> cells;
    bool error = false;
};

class DragRules {
public:
    // Nearest whole cell, halves rounding up: block cell (i, j) then lies on target (i + ir, j - jr).
    static DropSnap Snap(engine::Vec3 blockPos, engine::Vec3 playerPos);
    // A cell fits when the target holds an open cell there (1) and the player's ground does not.
    static DropFit Fit(const IntGrid& block, const IntGrid& target, const IntGrid& player, int ir, int jr);
    // Why a drop with that fit is refused, in a few words for the player; empty when it is not.
    static std::string RefusalTip(const DropFit& fit, const IntGrid& player);
    // Whether a block at that fit would touch, side by side, the ground the army can walk to: the
    // part of `ground` (the player's island with the blocks already down) joined to `from` (the
    // player's island). Soldiers walk only over land, never diagonally past a corner, so a block
    // of guards anywhere else would be a fight nobody can reach.
    static bool Reaches(const DropFit& fit, const IntGrid& ground, const IntGrid& from);
    // Said when a block of guards is let go where nobody could reach it.
    static constexpr const char* OutOfReachTip = "要挨着你的岛放，士兵才能过去作战";
    // The player's island plus every dropped block at its offset, in the 10 x 10 frame.
    static IntGrid CombinedGrid(const IntGrid& player, const std::vector<TempIslandData>& dropped);
    // Where the pointer's ray meets the plane y = height; nothing for a ray parallel to it or
    // pointing away.
    static std::optional<engine::Vec3> OnPlane(const engine::Ray& ray, float height);
};

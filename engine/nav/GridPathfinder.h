#pragma once
// A* over a NavGrid with eight-way moves. A diagonal step is allowed only when both cells it
// brushes past are walkable, so paths never cut a corner of an obstacle or of the coast. Equal
// choices are broken by a fixed order (lower f, then lower h, then lower cell index), so a given
// grid always yields the same path.
#include <cstdint>
#include <vector>

#include "engine/nav/NavGrid.h"

namespace engine {

class GridPathfinder {
public:
    struct Result {
        std::vector<GridCell> cells;  // start .. end, inclusive; empty when start is not walkable
        bool reachedGoal = false;     // false: `cells` ends at the reachable cell nearest the goal
    };

    // Plans from `start` to `goal`. When the goal cannot be reached (blocked, off the grid, walled
    // in) the path leads to the reachable cell closest to it, as a unit would walk up to a wall.
    Result FindPath(const NavGrid& grid, GridCell start, GridCell goal);

    // Grids larger than this (bordered) are refused with a log line.
    static constexpr int kMaxCells = 1 << 20;

    // Cells expanded by the last search (for benchmarks and tests of effort).
    int lastExpanded() const { return expanded_; }

private:
    void Prepare(const NavGrid& grid);
    // Walkable flags with a one-cell border of "blocked", so neighbours need no bounds checks.
    void CachePassable(const NavGrid& grid);

    // Open-list entries: f, then h, then the cell index packed into one ordered key.
    using Key = uint64_t;
    std::vector<uint32_t> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;    // search stamp when g_/parent_ are valid
    std::vector<uint32_t> closed_;  // search stamp when expanded
    std::vector<Key> open_;
    std::vector<uint8_t> passable_;
    uint64_t cachedVersion_ = 0;
    int stride_ = 0;
    uint32_t stamp_ = 0;
    int expanded_ = 0;
};

}  // namespace engine

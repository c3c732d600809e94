/*
 * Stores the walkable area as two layers, a ground flag and an obstacle count for each cell, and
 * converts between world positions and cells. Edits signal a change through Touch(), and agents
 * and the pathfinder compare version() to learn that their plan or cached copy is out of date.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// One counter serves all grids, so two grids never get the same number from it.
uint64_t NavGrid::NextVersion() {
    static uint64_t next = 0;  // the engine runs on one thread
    return ++next;
}

NavGrid::NavGrid(int width, int depth, float cellSize, Vec3 origin)
    : width_(std::max(0, width)), depth_(std::max(0, depth)), cellSize_(cellSize), origin_(origin) {
    if (width < 0 || depth < 0) Log::Error("NavGrid: negative size, using an empty grid");
    // The negated test also catches NaN, which a plain <= 0 would let through to the division in
    // WorldToCell().
    if (!(cellSize_ > 0)) {
        Log::Error("NavGrid: cell size must be positive, using 1");
        cellSize_ = 1;
    }
    ground_.assign(static_cast<size_t>(width_) * depth_, 0);
    blocked_.assign(ground_.size(), 0);
}

void NavGrid::SetWalkable(GridCell c, bool walkable) {
    if (!InBounds(c)) return;
    auto& v = ground_[Index(c)];
    if (v != walkable) { v = walkable; Touch(); }
}

void NavGrid::SetAllWalkable(bool walkable) {
    std::fill(ground_.begin(), ground_.end(), walkable ? 1 : 0);
    Touch();
}

void NavGrid::AddBlock(GridCell c) {
    if (!InBounds(c)) return;
    auto& v = blocked_[Index(c)];
    if (v < UINT16_MAX) ++v;
    // Obstacles may overlap, so blocks are counted: adding two and removing two gives 1, 2, 1, 0,
    // and only the first and last of these steps call Touch().
    if (v == 1) Touch();
}

void NavGrid::RemoveBlock(GridCell c) {
    if (!InBounds(c)) return;
    auto& v = blocked_[Index(c)];
    if (v == 0) return;
    if (--v == 0) Touch();
}

void NavGrid::ClearBlocks() {
    std::fill(blocked_.begin(), blocked_.end(), 0);
    Touch();
}

GridCell NavGrid::WorldToCell(Vec3 p) const {
    const float fx = (p.x - origin_.x) / cellSize_, fz = (p.z - origin_.z) / cellSize_;
    // Clamp before converting: a far-away or NaN position must not overflow the int.
    auto toInt = [](float f) {
        if (!(f == f)) return -1;
        // Rounding makes cells extend half a cell around their centre: with cell size 2 and origin
        // 0, x = 2.9 gives 1.45 and cell 1, while x = 3.1 gives 1.55 and cell 2.
        return static_cast<int>(std::lround(std::clamp(f, -1e6f, 1e6f)));
    };
    return {toInt(fx), toInt(fz)};
}

Vec3 NavGrid::CellToWorld(GridCell c) const {
    return {origin_.x + c.x * cellSize_, origin_.y, origin_.z + c.z * cellSize_};
}

std::optional<GridCell> NavGrid::NearestWalkable(GridCell c, int maxRadius) const {
    if (IsWalkable(c)) return c;
    std::optional<GridCell> best;
    long bestD = 0;
    for (int r = 1; r <= maxRadius; ++r) {
        // Ring r: every cell with Chebyshev distance r; pick the smallest Euclidean distance.
        for (int z = c.z - r; z <= c.z + r; ++z) {
            for (int x = c.x - r; x <= c.x + r; ++x) {
                if (std::max(std::abs(x - c.x), std::abs(z - c.z)) != r) continue;
                if (!IsWalkable({x, z})) continue;
                // A lone hit at offset (3, 3) has d = 18, but ring 4 can offer 16, so the search
                // continues; after ring 4, 18 is below 25 and ends it.
                const long d = long(x - c.x) * (x - c.x) + long(z - c.z) * (z - c.z);
                if (!best || d < bestD) { best = GridCell{x, z}; bestD = d; }
            }
        }
        // The next ring's cells are at least r + 1 away, so an off-axis best can still lose.
        if (best && bestD < long(r + 1) * (r + 1)) return best;
    }
    return best;
}

}  // namespace engine

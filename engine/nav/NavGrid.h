#pragma once
// The walkable area for path-finding agents: a grid of square cells lying in the world's xz plane.
// A cell is walkable when it was marked so (built from the islands' cells) and no obstacle covers
// it. Every change gives a new version(), which tells agents that their paths may be stale.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GridCell {
    int x = 0, z = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

class NavGrid {
public:
    NavGrid() = default;
    // `origin` is the world centre of cell (0, 0); cell (x, z) lies `cellSize` * (x, z) from it.
    NavGrid(int width, int depth, float cellSize = 1.0f, Vec3 origin = {});

    int width() const { return width_; }
    int depth() const { return depth_; }
    float cellSize() const { return cellSize_; }
    Vec3 origin() const { return origin_; }
    uint64_t version() const { return version_; }

    bool InBounds(GridCell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
    int Index(GridCell c) const { return c.z * width_ + c.x; }
    GridCell CellAt(int index) const { return {index % width_, index / width_}; }

    // The ground itself: false outside the grid.
    void SetWalkable(GridCell c, bool walkable);
    void SetAllWalkable(bool walkable);
    bool IsGround(GridCell c) const { return InBounds(c) && ground_[Index(c)]; }
    // Ground that no obstacle covers.
    bool IsWalkable(GridCell c) const { return InBounds(c) && ground_[Index(c)] && blocked_[Index(c)] == 0; }

    // Obstacle cover, counted so that overlapping obstacles can come and go in any order.
    void AddBlock(GridCell c);
    void RemoveBlock(GridCell c);
    void ClearBlocks();
    bool IsBlocked(GridCell c) const { return InBounds(c) && blocked_[Index(c)] > 0; }

    // World position <-> cell (nearest cell centre; may be out of bounds).
    GridCell WorldToCell(Vec3 p) const;
    Vec3 CellToWorld(GridCell c) const;

    // The walkable cell closest to `c` within `maxRadius` rings (ties: lowest z, then x).
    std::optional<GridCell> NearestWalkable(GridCell c, int maxRadius) const;

private:
    int width_ = 0, depth_ = 0;
    float cellSize_ = 1;
    Vec3 origin_{};
    std::vector<uint8_t> ground_;
    std::vector<uint16_t> blocked_;
    // Unique across all grids, so a replaced grid never looks like the one before it.
    static uint64_t NextVersion();
    void Touch() { version_ = NextVersion(); }
    uint64_t version_ = NextVersion();
};

}  // namespace engine

/*
 * Runs an A* search over a bordered copy of the grid and walks the parent links back to build the
 * path. FindPath() checks its input, then Prepare() refreshes the walkable copy and takes a new
 * stamp, which invalidates the previous search's entries without clearing the arrays. Those arrays
 * are members reused by the next call, so one instance can run only one search at a time.
 */
#include "engine/nav/GridPathfinder.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint32_t kStraight = 10, kDiagonal = 14;

// Cost of the cheapest eight-way route with nothing in the way: for dx 5 and dz 3 it is 10 * 5 + 4
// * 3 = 62, the same as three diagonals (42) plus two straight steps (20). Obstacles can only make
// the real route dearer, so this never overestimates, which A* needs to find shortest paths.
uint32_t Octile(int ax, int az, GridCell b) {
    const uint32_t dx = std::abs(ax - b.x), dz = std::abs(az - b.z);
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

constexpr uint64_t kHMax = (1u << 20) - 1, kFMax = (1u << 24) - 1;

// f starts at bit 40, h at bit 20 and the index fills the low 20 bits, so comparing keys as
// integers compares f, then h, then index. Oversized f and h saturate instead of spilling into the
// next field; the index is not clamped, so the kMaxCells check in FindPath() must come first.
uint64_t MakeKey(uint32_t f, uint32_t h, int index) {
    return (uint64_t(std::min<uint64_t>(f, kFMax)) << 40) | (uint64_t(std::min<uint64_t>(h, kHMax)) << 20) |
           uint64_t(index);
}
int KeyIndex(uint64_t k) { return static_cast<int>(k & kHMax); }
uint32_t KeyH(uint64_t k) { return static_cast<uint32_t>((k >> 20) & kHMax); }

using Worse = std::greater<uint64_t>;

// Fixed neighbour order: straight moves first, then diagonals.
constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kDz[8] = {0, 0, 1, -1, 1, 1, -1, -1};

}  // namespace

void GridPathfinder::CachePassable(const NavGrid& grid) {
    const int w = grid.width(), d = grid.depth();
    stride_ = w + 2;
    const size_t n = static_cast<size_t>(w + 2) * (d + 2);
    if (passable_.size() != n || cachedVersion_ != grid.version()) {
        passable_.assign(n, 0);
        for (int z = 0; z < d; ++z)
            for (int x = 0; x < w; ++x) passable_[(z + 1) * stride_ + x + 1] = grid.IsWalkable({x, z});
        cachedVersion_ = grid.version();
    }
}

void GridPathfinder::Prepare(const NavGrid& grid) {
    CachePassable(grid);
    const size_t n = passable_.size();
    // Fresh arrays hold zeros and stamp_ restarts with them; the increment below makes it 1, so no
    // zero entry passes for a visited cell.
    if (g_.size() != n) {
        g_.assign(n, 0);
        parent_.assign(n, -1);
        seen_.assign(n, 0);
        closed_.assign(n, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: old stamps could alias
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        stamp_ = 1;
    }
    open_.clear();
    expanded_ = 0;
}

GridPathfinder::Result GridPathfinder::FindPath(const NavGrid& grid, GridCell start, GridCell goal) {
    Result result;
    if (!grid.IsWalkable(start)) return result;
    if (static_cast<int64_t>(grid.width() + 2) * (grid.depth() + 2) > kMaxCells) {
        Log::Error("GridPathfinder: grid too large to search");
        return result;
    }
    Prepare(grid);

    // Indices below are into the bordered arrays.
    const int s = stride_;
    // With width 4 the stride is 6, so cell (2, 1) becomes 2 * 6 + 2 + 1 = 15; 15 % 6 - 1 and 15 /
    // 6 - 1 give 2 and 1 back.
    auto pad = [s](GridCell c) { return (c.z + 1) * s + c.x + 1; };
    int delta[8];
    for (int k = 0; k < 8; ++k) delta[k] = kDz[k] * s + kDx[k];
    const uint8_t* pass = passable_.data();

    const int startIndex = pad(start);
    g_[startIndex] = 0;
    parent_[startIndex] = -1;
    seen_[startIndex] = stamp_;
    const uint32_t h0 = static_cast<uint32_t>(std::min<uint64_t>(Octile(start.x, start.z, goal), kHMax));
    open_.push_back(MakeKey(h0, h0, startIndex));

    // -1 equals no popped index, so with a goal off the grid the search runs until the open list
    // is empty and bestIndex supplies the end.
    const int goalIndex = grid.InBounds(goal) ? pad(goal) : -1;
    int bestIndex = startIndex;
    uint32_t bestH = h0, bestG = 0;
    int found = -1;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Worse{});
        const uint64_t key = open_.back();
        open_.pop_back();
        const int index = KeyIndex(key);
        // A cell is pushed again when a cheaper route to it turns up; the cheapest copy pops first
        // and closes it, and the rest are dropped here.
        if (closed_[index] == stamp_) continue;  // stale entry
        closed_[index] = stamp_;
        ++expanded_;
        const uint32_t gc = g_[index];
        const uint32_t hc = KeyH(key);
        if (hc < bestH || (hc == bestH && gc < bestG)) {
            bestH = hc; bestG = gc; bestIndex = index;
        }
        if (index == goalIndex) { found = index; break; }
        const int cx = index % s - 1, cz = index / s - 1;
        for (int k = 0; k < 8; ++k) {
            const int ni = index + delta[k];
            if (!pass[ni]) continue;
            const bool diagonal = k >= 4;
            if (diagonal && (!pass[index + kDx[k]] || !pass[index + kDz[k] * s])) continue;
            if (closed_[ni] == stamp_) continue;
            const uint32_t ng = gc + (diagonal ? kDiagonal : kStraight);
            if (seen_[ni] == stamp_ && ng >= g_[ni]) continue;
            seen_[ni] = stamp_;
            g_[ni] = ng;
            parent_[ni] = index;
            const uint32_t h = Octile(cx + kDx[k], cz + kDz[k], goal);
            open_.push_back(MakeKey(ng + h, h, ni));
            std::push_heap(open_.begin(), open_.end(), Worse{});
        }
    }

    result.reachedGoal = found >= 0;
    for (int i = found >= 0 ? found : bestIndex; i >= 0; i = parent_[i]) result.cells.push_back({i % s - 1, i / s - 1});
    std::reverse(result.cells.begin(), result.cells.end());
    return result;
}

}  // namespace engine

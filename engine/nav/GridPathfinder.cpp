#include "engine/nav/GridPathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr uint32_t kStraight = 10, kDiagonal = 14;

uint32_t Octile(GridCell a, GridCell b) {
    const uint32_t dx = std::abs(a.x - b.x), dz = std::abs(a.z - b.z);
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

struct Worse {
    template <class N>
    bool operator()(const N& a, const N& b) const {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.index > b.index;
    }
};

// Fixed neighbour order: straight moves first, then diagonals.
constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kDz[8] = {0, 0, 1, -1, 1, 1, -1, -1};

}  // namespace

void GridPathfinder::Prepare(const NavGrid& grid) {
    const size_t n = static_cast<size_t>(grid.width()) * grid.depth();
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
    Prepare(grid);

    const int startIndex = grid.Index(start);
    g_[startIndex] = 0;
    parent_[startIndex] = -1;
    seen_[startIndex] = stamp_;
    const uint32_t h0 = Octile(start, goal);
    open_.push_back({h0, h0, startIndex});

    int bestIndex = startIndex;
    uint32_t bestH = h0, bestG = 0;
    int found = -1;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Worse{});
        const Node node = open_.back();
        open_.pop_back();
        if (closed_[node.index] == stamp_) continue;  // stale entry
        closed_[node.index] = stamp_;
        ++expanded_;
        const GridCell c = grid.CellAt(node.index);
        const uint32_t gc = g_[node.index];
        if (node.h < bestH || (node.h == bestH && gc < bestG)) {
            bestH = node.h; bestG = gc; bestIndex = node.index;
        }
        if (c == goal) { found = node.index; break; }
        for (int k = 0; k < 8; ++k) {
            const GridCell n{c.x + kDx[k], c.z + kDz[k]};
            if (!grid.IsWalkable(n)) continue;
            const bool diagonal = kDx[k] != 0 && kDz[k] != 0;
            if (diagonal && (!grid.IsWalkable({c.x + kDx[k], c.z}) || !grid.IsWalkable({c.x, c.z + kDz[k]})))
                continue;
            const int ni = grid.Index(n);
            if (closed_[ni] == stamp_) continue;
            const uint32_t ng = gc + (diagonal ? kDiagonal : kStraight);
            if (seen_[ni] == stamp_ && ng >= g_[ni]) continue;
            seen_[ni] = stamp_;
            g_[ni] = ng;
            parent_[ni] = node.index;
            const uint32_t h = Octile(n, goal);
            open_.push_back({ng + h, h, ni});
            std::push_heap(open_.begin(), open_.end(), Worse{});
        }
    }

    result.reachedGoal = found >= 0;
    for (int i = found >= 0 ? found : bestIndex; i >= 0; i = parent_[i]) result.cells.push_back(grid.CellAt(i));
    std::reverse(result.cells.begin(), result.cells.end());
    return result;
}

}  // namespace engine

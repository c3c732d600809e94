#pragma once
// Exact covers of puzzle board cells by block shapes: which placements keep a board finishable.
// Header-only so that tests of the board can use it without the bot.
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "config/core/GridTools.h"
#include "config/puzzle/BaseBlockDataTools.h"

namespace boardcover {

using CellSet = std::set<std::pair<int, int>>;
// Cells relative to the shape's first cell in row-major order (the order blocks build them).
using Shape = std::vector<std::pair<int, int>>;

inline Shape ShapeOf(const IntGrid& grid) {
    Shape s;
    for (int i = 0; i < static_cast<int>(grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(grid[static_cast<size_t>(i)].size()); ++j)
            if (grid[static_cast<size_t>(i)][static_cast<size_t>(j)] == 1) s.emplace_back(i, j);
    if (s.empty()) return s;
    auto [i0, j0] = s.front();
    for (auto& [i, j] : s) { i -= i0; j -= j0; }
    return s;
}

inline CellSet CellsOf(const IntGrid& grid) {
    CellSet c;
    for (int i = 0; i < static_cast<int>(grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(grid[static_cast<size_t>(i)].size()); ++j)
            if (grid[static_cast<size_t>(i)][static_cast<size_t>(j)] == 1) c.emplace(i, j);
    return c;
}

// The shapes a block of `shapeID` can take by rotating: (taps needed, shape), distinct shapes.
inline std::vector<std::pair<int, Shape>> Orientations(int shapeID) {
    std::vector<std::pair<int, Shape>> out;
    std::set<int> seen;
    int id = shapeID;
    for (int taps = 0; taps < 8; ++taps) {
        const auto* s = BaseBlockDataTools::Instance().GetBaseBlockDataItem(id);
        if (!s || !seen.insert(id).second) break;
        Shape shape = ShapeOf(s->BlockDataList);
        if (std::none_of(out.begin(), out.end(), [&](const auto& o) { return o.second == shape; })) out.emplace_back(taps, shape);
        id = s->Rotate;
    }
    return out;
}

inline std::vector<Shape> Pieces(const std::vector<int>& shapeIDs) {
    std::vector<Shape> out;
    for (int id : shapeIDs)
        for (auto& [taps, shape] : Orientations(id))
            if (std::find(out.begin(), out.end(), shape) == out.end()) out.push_back(shape);
    return out;
}

inline bool Fits(const CellSet& free, const Shape& shape, std::pair<int, int> at) {
    for (auto [di, dj] : shape)
        if (!free.count({at.first + di, at.second + dj})) return false;
    return !shape.empty();
}

inline void Take(CellSet& free, const Shape& shape, std::pair<int, int> at, bool take) {
    for (auto [di, dj] : shape) {
        if (take) free.erase({at.first + di, at.second + dj});
        else free.insert({at.first + di, at.second + dj});
    }
}

// Whether `free` can be covered exactly by copies of `pieces` (any number of each). `budget`
// bounds the search on large boards; running out counts as "no".
inline bool CanTile(CellSet& free, const std::vector<Shape>& pieces, long* budget = nullptr) {
    if (free.empty()) return true;
    if (budget && --*budget < 0) return false;
    const auto first = *free.begin();  // row-major smallest: it must be some piece's first cell
    for (const auto& p : pieces) {
        if (!Fits(free, p, first)) continue;
        Take(free, p, first, true);
        const bool ok = CanTile(free, pieces, budget);
        Take(free, p, first, false);
        if (ok) return true;
    }
    return false;
}

// One offered block: its tray slot and the shapes its rotations give (taps, shape).
struct Offer {
    int slot = 0;
    std::vector<std::pair<int, Shape>> orientations;
};
struct Placement {
    int slot = 0, taps = 0;
    std::pair<int, int> at;
};

namespace detail {
inline std::vector<Placement> Candidates(const CellSet& free, const Offer& o) {
    std::vector<Placement> out;
    for (const auto& [taps, shape] : o.orientations)
        for (auto at : free)
            if (Fits(free, shape, at)) out.push_back({o.slot, taps, at});
    return out;  // row-major by anchor: the board fills from its first rows, leaving compact gaps
}

inline const Shape& ShapeOf(const Offer& o, int taps) {
    for (const auto& [t, s] : o.orientations)
        if (t == taps) return s;
    return o.orientations.front().second;
}

inline bool Plan(CellSet& free, const std::vector<Offer>& offers, size_t k, const std::vector<Shape>& deck, long& budget,
                 std::vector<Placement>& out) {
    if (free.empty()) return true;
    if (--budget < 0) return false;
    if (k == offers.size()) return CanTile(free, deck, &budget);
    for (const Placement& p : Candidates(free, offers[k])) {
        const Shape& shape = ShapeOf(offers[k], p.taps);
        Take(free, shape, p.at, true);
        out.push_back(p);
        const bool ok = Plan(free, offers, k + 1, deck, budget, out);
        Take(free, shape, p.at, false);
        if (ok) return true;
        out.pop_back();
        if (budget < 0) return false;
    }
    return false;
}
}  // namespace detail

// A new set of blocks is offered only once every offered one is on the board, so the offers are
// placed together: places for all of them (or as many as the board still takes) that leave the
// rest coverable by the deck's shapes. Empty when no such plan turned up within `budget` steps.
inline std::vector<Placement> PlanOffers(CellSet free, const std::vector<Offer>& offers, const std::vector<Shape>& deck,
                                         long budget) {
    std::vector<Placement> plan;
    detail::Plan(free, offers, 0, deck, budget, plan);
    return plan;
}

}  // namespace boardcover

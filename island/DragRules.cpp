/*
 * Works out on plain grids, without touching the scene, whether a dragged block can be put down.
 * Snap turns two world positions into a cell shift, Fit judges the block's cells at that shift,
 * and RefusalTip and Reaches read that result. CombinedGrid builds ground that Reaches can walk
 * on. They share one convention that must stay the same everywhere: ir is added to i, jr is
 * subtracted from j.
 */
#include "island/DragRules.h"

#include <cmath>
#include <set>
#include <utility>


using engine::Vec3;

DropSnap DragRules::Snap(Vec3 blockPos, Vec3 playerPos) {
    const Vec3 d = blockPos - playerPos;
    DropSnap s;
    // Cells are two units wide: d.x = 3 gives floor(2.0) = 2, and d.x = -3 gives floor(-1.0) = -1.
    s.jr = static_cast<int>(std::floor(d.x * 0.5f + 0.5f));
    s.ir = static_cast<int>(std::floor(d.z * 0.5f + 0.5f));
    s.touchTargetPos = {2.0f * static_cast<float>(s.jr), 0, 2.0f * static_cast<float>(s.ir)};
    return s;
}

DropFit DragRules::Fit(const IntGrid& block, const IntGrid& target, const IntGrid& player, int ir, int jr) {
    DropFit out;
    for (const GridPos& c : IslandGrid::Cells(block)) {
        const GridPos t{c.i + ir, c.j - jr};
        const int tv = IslandGrid::ValueAt(target, t.i, t.j);
        const int pv = IslandGrid::ValueAt(player, t.i, t.j);
        CellFit fit = CellFit::Neither;
        // A target value other than 0 or 1 leaves the cell at Neither, which raises no error.
        if (tv == 1 && pv == 0) fit = CellFit::Allowed;
        else if (tv == 0 || (tv == 1 && pv == 1)) fit = CellFit::NotAllowed;
        if (fit == CellFit::NotAllowed) out.error = true;
        out.cells.push_back({c, t, fit});
    }
    return out;
}

std::string DragRules::RefusalTip(const DropFit& fit, const IntGrid& player) {
    if (!fit.error) return {};
    bool onTarget = false, onLand = false;
    for (const auto& c : fit.cells) {
        const bool land = IslandGrid::ValueAt(player, c.target.i, c.target.j) == 1;
        onLand = onLand || (c.fit == CellFit::NotAllowed && land);
        onTarget = onTarget || c.fit == CellFit::Allowed || land;
    }
    // A block let go out in the sea (or only tapped) just goes home: nothing to explain.
    if (!onTarget) return {};
    // Land in the way says more than "off the shape": name it first.
    return onLand ? "这里已经有岛了，换个空位" : "方块要整块放在目标格子上";
}

bool DragRules::Reaches(const DropFit& fit, const IntGrid& ground, const IntGrid& from) {
    constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // insert tells whether a cell is new, so each cell is opened once and the walk ends. With an
    // empty `from` nothing is walked and the answer is false.
    std::set<std::pair<int, int>> walked;
    std::vector<std::pair<int, int>> open;
    for (const GridPos& c : IslandGrid::Cells(from))
        if (IslandGrid::IsCell(ground, c.i, c.j) && walked.insert({c.i, c.j}).second) open.push_back({c.i, c.j});
    while (!open.empty()) {
        const auto [i, j] = open.back();
        open.pop_back();
        for (const auto& [di, dj] : kSides)
            if (IslandGrid::IsCell(ground, i + di, j + dj) && walked.insert({i + di, j + dj}).second) open.push_back({i + di, j + dj});
    }
    for (const auto& c : fit.cells)
        for (const auto& [di, dj] : kSides)
            if (walked.count({c.target.i + di, c.target.j + dj})) return true;
    return false;
}

IntGrid DragRules::CombinedGrid(const IntGrid& player, const std::vector<TempIslandData>& dropped) {
    IntGrid g = IslandGrid::EmptyFrame();
    for (int i = 0; i < GridTools::StageFrame; ++i)
        for (int j = 0; j < GridTools::StageFrame; ++j) {
            bool on = IslandGrid::ValueAt(player, i, j) == 1;
            for (const TempIslandData& d : dropped) {
                if (on) break;
                if (!d.island || !d.island->sourceData) continue;
                // Undoes the shift made in Fit: with ir = 1 and jr = 2, frame cell (3, 4) reads
                // block cell (2, 6), which Fit puts on (3, 4).
                on = IslandGrid::ValueAt(*d.island->sourceData, i - d.ir, j + d.jr) == 1;
            }
            g[static_cast<size_t>(i)][static_cast<size_t>(j)] = on ? 1 : 0;
        }
    return g;
}

std::optional<Vec3> DragRules::OnPlane(const engine::Ray& ray, float height) {
    // A nearly level ray would divide by almost zero. Otherwise an origin at y = 10 with direction
    // y = -0.5 reaches height 0 at t = 20.
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0) return std::nullopt;
    return ray.origin + ray.direction * t;
}

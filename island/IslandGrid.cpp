/*
 * Answers questions about grids without touching the scene: where cells lie, which tiles and walls
 * they need, where annexed cells land and on which row a recruit appears. Most rules build on
 * ValueAt and IsCell, whose bounds check lets them ask for neighbours beyond the edge. No state is
 * kept; only PadRagged and SetValue change the grid they are given.
 */
#include "island/IslandGrid.h"

#include <algorithm>
#include <cstdlib>

int IslandGrid::Columns(const IntGrid& g) {
    size_t widest = 0;
    for (const auto& row : g) widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

bool IslandGrid::IsRagged(const IntGrid& g) {
    // An empty grid never enters the loop, so front() is not reached without a row.
    for (const auto& row : g)
        if (row.size() != g.front().size()) return true;
    return false;
}

bool IslandGrid::PadRagged(IntGrid& g) {
    if (g.empty() || !IsRagged(g)) return false;
    const size_t widest = static_cast<size_t>(Columns(g));
    for (auto& row : g) row.resize(widest, 0);
    return true;
}

bool IslandGrid::Inside(const IntGrid& g, int i, int j) {
    return i >= 0 && j >= 0 && i < Rows(g) && j < static_cast<int>(g[static_cast<size_t>(i)].size());
}

int IslandGrid::ValueAt(const IntGrid& g, int i, int j) {
    return Inside(g, i, j) ? g[static_cast<size_t>(i)][static_cast<size_t>(j)] : 0;
}

bool IslandGrid::SetValue(IntGrid& g, int i, int j, int value) {
    if (!Inside(g, i, j)) return false;
    g[static_cast<size_t>(i)][static_cast<size_t>(j)] = value;
    return true;
}

std::vector<GridPos> IslandGrid::Cells(const IntGrid& g) {
    std::vector<GridPos> out;
    for (int i = 0; i < Rows(g); ++i)
        for (int j = 0; j < static_cast<int>(g[static_cast<size_t>(i)].size()); ++j)
            if (g[static_cast<size_t>(i)][static_cast<size_t>(j)] == 1) out.push_back({i, j});
    return out;
}

engine::Vec3 IslandGrid::CellLocalPosition(int i, int j, int isize, int jsize) {
    // Integer halves put cell (isize / 2, jsize / 2) at the origin; x falls as j grows. In a 10 x
    // 10 island cell (0, 0) lies at x 10, z -10.
    return {CellSize * static_cast<float>(jsize / 2 - j), 0.0f, CellSize * static_cast<float>(i - isize / 2)};
}

// In each code 1 stands for the side neighbour, 2 for the diagonal and 4 for the one above or
// below. With cells only to the left and above, lt is 1 + 4 = 5, rt and rb are 4 and 0, and lb is
// 1.
CornerCodes IslandGrid::Corners(const IntGrid& g, int i, int j) {
    auto on = [&](int di, int dj) { return IsCell(g, i + di, j + dj) ? 1 : 0; };
    CornerCodes c;
    c.lt = on(0, -1) * 1 + on(-1, -1) * 2 + on(-1, 0) * 4;
    c.rt = on(0, 1) * 1 + on(-1, 1) * 2 + on(-1, 0) * 4;
    c.rb = on(0, 1) * 1 + on(1, 1) * 2 + on(1, 0) * 4;
    c.lb = on(0, -1) * 1 + on(1, -1) * 2 + on(1, 0) * 4;
    return c;
}

std::array<GridPos, 8> IslandGrid::Neighbours(int i, int j) {
    return {{{i - 1, j - 1}, {i - 1, j}, {i - 1, j + 1}, {i, j - 1}, {i, j + 1}, {i + 1, j - 1}, {i + 1, j}, {i + 1, j + 1}}};
}

CellWalls IslandGrid::OwnWalls(const IntGrid& g, int i, int j) {
    const int rows = Rows(g), cols = Columns(g);
    CellWalls w;
    w.top = i == 0 || ValueAt(g, i - 1, j) == 0;
    w.bottom = i == rows - 1 || ValueAt(g, i + 1, j) == 0;
    w.left = j == 0 || ValueAt(g, i, j - 1) == 0;
    w.right = j == cols - 1 || ValueAt(g, i, j + 1) == 0;
    return w;
}

CellWalls IslandGrid::CombinedWalls(const IntGrid& d, int i, int j, int ir, int jr) {
    const int r = i + ir, c = j - jr;
    const int rows = Rows(d), cols = Columns(d);
    // A position outside the grid is not open, so beyond the frame only the explicit edge tests
    // make a wall.
    auto open = [&](int a, int b) { return Inside(d, a, b) && ValueAt(d, a, b) == 0; };
    CellWalls w;
    w.top = r == 0 || open(r - 1, c);
    w.bottom = r == rows - 1 || open(r + 1, c);
    w.left = c == 0 || open(r, c - 1);
    w.right = c == cols - 1 || open(r, c + 1);
    return w;
}

std::vector<IslandGrid::BossWall> IslandGrid::BossFightWalls(const IntGrid& own, const IntGrid& fin) {
    std::vector<BossWall> out;
    const int f = FirstRow(own);
    if (f < 0) return out;
    const int L = Rows(fin);
    for (int r = f; r < f + 3 && r < Rows(own); ++r) {
        // k places row r on row L - 3 + k of the final grid. With L = 10 the first row lies on 7,
        // so its neighbours above and below are on 6 and 8; columns match directly.
        const int k = r - f;
        for (int j = 0; j < Columns(own); ++j) {
            if (!IsCell(own, r, j)) continue;
            CellWalls w;
            // The first row never gets a top wall, whatever lies above it.
            w.top = r != f && !(IsCell(own, r - 1, j) || IsCell(fin, L - 4 + k, j));
            w.bottom = !(IsCell(own, r + 1, j) || (L - 2 + k < L && IsCell(fin, L - 2 + k, j)));
            w.left = !(IsCell(own, r, j - 1) || IsCell(fin, L - 3 + k, j - 1));
            w.right = !(IsCell(own, r, j + 1) || IsCell(fin, L - 3 + k, j + 1));
            out.push_back({{r, j}, w});
        }
    }
    return out;
}

std::vector<GridPos> IslandGrid::AnnexTargets(const IntGrid& data, int i, int j, int ni, int nj, int rows, int columns) {
    std::vector<GridPos> out;
    for (const GridPos& c : Cells(data)) {
        // Shifts the block so that its cell (i, j) lands on (ni, nj): with i = 1 and ni = 4, row 2
        // goes to row 5.
        const int a = c.i + ni - i, b = c.j + nj - j;
        if (a < 0 || b < 0 || a >= rows || b >= columns) continue;
        out.push_back({a, b});
    }
    return out;
}

int IslandGrid::FirstRow(const IntGrid& g) {
    for (int i = 0; i < Rows(g); ++i)
        for (int v : g[static_cast<size_t>(i)])
            if (v == 1) return i;
    return -1;
}

int IslandGrid::SpawnRow(const std::vector<int>& rows) {
    if (rows.empty()) return -1;
    const auto [lo, hi] = std::minmax_element(rows.begin(), rows.end());
    // Rows 2 to 7 span six, so the target is 2 + 3 = 5; rows 2 to 5 span four, so it is the
    // highest, 5.
    const int target = (*hi - *lo + 1 < 5) ? *hi : *lo + 3;
    int best = rows.front();
    for (int r : rows) {
        if (r == target) return r;
        const int d = std::abs(r - target), bd = std::abs(best - target);
        // On equal distance the lower row number wins: for rows 2, 4, 6, 7 and target 5 the result
        // is 4, whatever the order of the list.
        if (d < bd || (d == bd && r < best)) best = r;
    }
    return best;
}

#pragma once
// The lattice shared by blocks and boards: cells 2 units apart, rows toward -z, columns toward
// +x, centred by integer halving. Because both use it, a block whose one cell sits on a board
// cell has every other cell on a board lattice point.
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"

namespace vorlak {

constexpr float kCellSize = 2.0f;
// Boards are laid out on a 9 x 9 frame whatever the size of their layout grid.
constexpr int kBoardFrame = 9;

inline engine::Vec3 CellLocalPosition(int i, int j, int isize, int jsize) {
    return {kCellSize * static_cast<float>(j - jsize / 2), 0.0f, kCellSize * static_cast<float>(isize / 2 - i)};
}

// A value of exactly 1 is a cell.
inline bool IsCell(const IntGrid& grid, size_t i, size_t j) { return i < grid.size() && j < grid[i].size() && grid[i][j] == 1; }
int CountCells(const IntGrid& grid);
// The middle of the points' extent in x and z (y = 0); `fallback` for no points.
engine::Vec3 BoundsCentreXZ(const std::vector<engine::Vec3>& points, engine::Vec3 fallback);
int ColumnCount(const IntGrid& grid);  // the widest row

}  // namespace vorlak

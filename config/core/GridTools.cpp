/*
 * Tests, reshapes and counts int grids, changing a grid only when its shape differs from the
 * requested one.
 */
#include "config/core/GridTools.h"

bool GridTools::IsShape(const IntGrid& grid, int rows, int columns) {
    if (static_cast<int>(grid.size()) != rows) return false;
    for (const auto& row : grid)
        if (static_cast<int>(row.size()) != columns) return false;
    return true;
}

bool GridTools::Normalize(IntGrid& grid, int rows, int columns) {
    if (IsShape(grid, rows, columns)) return false;
    grid.resize(static_cast<std::size_t>(rows));
    // Rows added by the resize above start empty, so this fills them too: {{1,1,1}} made 2 x 2
    // becomes {{1,1},{0,0}}.
    for (auto& row : grid) row.resize(static_cast<std::size_t>(columns), 0);
    return true;
}

int GridTools::CellCount(const IntGrid& grid) {
    int n = 0;
    for (const auto& row : grid)
        for (int c : row) n += c == 1;
    return n;
}

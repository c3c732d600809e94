#pragma once
// Int grids of the tables: [row][column], 1 = a cell. Island grids live in the 10 x 10 stage frame.
#include <cstddef>
#include <vector>

using IntGrid = std::vector<std::vector<int>>;

class GridTools {
public:
    static constexpr int StageFrame = 10;
    // Pads with 0 or crops to rows x columns; true when the grid had another shape.
    static bool Normalize(IntGrid& grid, int rows, int columns);
    static bool IsShape(const IntGrid& grid, int rows, int columns);
    // Number of cells (value 1).
    static int CellCount(const IntGrid& grid);
};

#pragma once
// The rules of island grids as plain functions, so the scene side (IslandController) only mirrors
// their answers into cell objects. Grids are [row i][column j]; 1 marks a cell. Every read goes
// through ValueAt, which answers 0 for negative, out-of-frame and ragged positions, so no rule can
// read outside an array whatever grid the tables hand us.
#include <array>
#include <cstdint>
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"

struct GridPos {
    int i = 0, j = 0;
    bool operator==(const GridPos&) const = default;
};

// Which sides of a cell get a wall collider (the side has no ground next to it).
struct CellWalls {
    bool top = false, bottom = false, left = false, right = false;
    bool operator==(const CellWalls&) const = default;
};

// The 3-bit neighbour code of each quarter tile (0 lone corner ... 7 interior).
struct CornerCodes {
    int lt = 0, rt = 0, rb = 0, lb = 0;
    bool operator==(const CornerCodes&) const = default;
};

class IslandGrid {
public:
    static constexpr float CellSize = 2.0f;

    static int Rows(const IntGrid& g) { return static_cast<int>(g.size()); }
    // The widest row: a ragged grid is treated as padded with 0.
    static int Columns(const IntGrid& g);
    static bool IsRagged(const IntGrid& g);
    // Pads every row with 0 to the widest one; true when the grid was ragged.
    static bool PadRagged(IntGrid& g);

    // The raw value, 0 outside the array (negative, too large, past a short row).
    static int ValueAt(const IntGrid& g, int i, int j);
    static bool IsCell(const IntGrid& g, int i, int j) { return ValueAt(g, i, j) == 1; }
    // Writes when (i, j) lies inside; false otherwise.
    static bool SetValue(IntGrid& g, int i, int j, int value);
    static bool Inside(const IntGrid& g, int i, int j);

    // Every position holding exactly 1, row-major.
    static std::vector<GridPos> Cells(const IntGrid& g);
    static int CellCount(const IntGrid& g) { return GridTools::CellCount(g); }

    // Island-local position of cell (i, j) of an isize x jsize island.
    static engine::Vec3 CellLocalPosition(int i, int j, int isize, int jsize);

    static CornerCodes Corners(const IntGrid& g, int i, int j);

    // The eight neighbours in the order a cell change rebuilds them: top-left, top, top-right,
    // left, right, bottom-left, bottom, bottom-right.
    static std::array<GridPos, 8> Neighbours(int i, int j);

    // Walls from the island's own grid: any non-zero neighbour is ground, the frame edge is not.
    static CellWalls OwnWalls(const IntGrid& g, int i, int j);
    // Walls while blocks are placed: cell (i, j) lies on (i + ir, j - jr) of the combined grid;
    // only the combined grid's own edges and its 0 cells make walls.
    static CellWalls CombinedWalls(const IntGrid& combined, int i, int j, int ir, int jr);
    // Walls of the front rows against the boss island. Handles the rows f, f + 1, f + 2 from the
    // first row f that holds a cell; row r lies on row L - 3 + (r - f) of `finalData` (L rows).
    // A neighbour outside either grid counts as sea. Cells past those rows are not listed.
    struct BossWall {
        GridPos cell;
        CellWalls walls;
    };
    static std::vector<BossWall> BossFightWalls(const IntGrid& own, const IntGrid& finalData);

    // Where the 1-cells of `data` land when annexed: (k + ni - i, l + nj - j); positions that fall
    // outside a rows x columns frame (on either side) are left out.
    static std::vector<GridPos> AnnexTargets(const IntGrid& data, int i, int j, int ni, int nj, int rows, int columns);

    // The first row holding a 1, or -1.
    static int FirstRow(const IntGrid& g);

    // The row a recruit spawns on for an island whose cells span rows [lowest, highest]:
    // the highest row for islands under 5 rows deep, else lowest + 3. `rowsWithCells` lists the
    // rows that really hold cells; when the chosen one holds none the nearest that does is used.
    static int SpawnRow(const std::vector<int>& rowsWithCells);

    // A 10 x 10 grid of 0.
    static IntGrid EmptyFrame() { return IntGrid(GridTools::StageFrame, std::vector<int>(GridTools::StageFrame, 0)); }
};

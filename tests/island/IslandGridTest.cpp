// The grid rules on small grids: corner codes, walls, annexing, spawn rows and the failure rules
// for negative, out-of-frame, ragged and empty grids.
#include <gtest/gtest.h>

#include "island/IslandGrid.h"

namespace {

// Rows written as text: '#' a cell, '.' none, digits their value.
IntGrid GridOf(std::initializer_list<const char*> rows) {
    IntGrid g;
    for (const char* r : rows) {
        std::vector<int> row;
        for (const char* c = r; *c; ++c) row.push_back(*c == '#' ? 1 : *c == '.' ? 0 : *c - '0');
        g.push_back(row);
    }
    return g;
}

struct CornerCase {
    const char* what;
    IntGrid grid;
    GridPos cell;
    CornerCodes codes;
};

TEST(IslandGridTest, CornerCodesFromNeighbours) {
    const CornerCase cases[] = {
        {"lone cell", GridOf({"...", ".#.", "..."}), {1, 1}, {0, 0, 0, 0}},
        {"middle of 3x3", GridOf({"###", "###", "###"}), {1, 1}, {7, 7, 7, 7}},
        {"top-left of 3x3", GridOf({"###", "###", "###"}), {0, 0}, {0, 1, 7, 4}},
        {"bottom-right of 3x3", GridOf({"###", "###", "###"}), {2, 2}, {7, 4, 0, 1}},
        {"inside corner: diagonal missing", GridOf({".#", "##"}), {1, 1}, {5, 4, 0, 1}},
        {"diagonal only", GridOf({"#.", ".#"}), {1, 1}, {2, 0, 0, 0}},
        {"own value not consulted", GridOf({"...", ".0.", "..."}), {1, 1}, {0, 0, 0, 0}},
        {"neighbours of value 2 do not count", GridOf({"222", "2#2", "222"}), {1, 1}, {0, 0, 0, 0}},
        {"frame edge counts as absent", GridOf({"#"}), {0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(IslandGrid::Corners(c.grid, c.cell.i, c.cell.j), c.codes) << c.what;
}

TEST(IslandGridTest, CellPositionsFollowTheFrame) {
    EXPECT_EQ(IslandGrid::CellLocalPosition(0, 0, 10, 10), (engine::Vec3{10, 0, -10}));
    EXPECT_EQ(IslandGrid::CellLocalPosition(9, 9, 10, 10), (engine::Vec3{-8, 0, 8}));
    EXPECT_EQ(IslandGrid::CellLocalPosition(4, 5, 10, 10), (engine::Vec3{0, 0, -2}));
    // Odd sizes halve truncated.
    EXPECT_EQ(IslandGrid::CellLocalPosition(0, 0, 3, 3), (engine::Vec3{2, 0, -2}));
}

TEST(IslandGridTest, OutsideReadsAreZeroAndWritesAreRefused) {
    IntGrid g = IslandGrid::EmptyFrame();
    g[0][0] = 1;
    for (auto [i, j] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 10}, {-5, -5}, {1 << 30, 0}}) {
        EXPECT_EQ(IslandGrid::ValueAt(g, i, j), 0) << i << "," << j;
        EXPECT_FALSE(IslandGrid::SetValue(g, i, j, 1)) << i << "," << j;
    }
    EXPECT_EQ(IslandGrid::CellCount(g), 1);
}

TEST(IslandGridTest, RaggedAndEmptyGrids) {
    IntGrid ragged = GridOf({"##", "#", "###"});
    EXPECT_TRUE(IslandGrid::IsRagged(ragged));
    EXPECT_EQ(IslandGrid::Columns(ragged), 3);
    EXPECT_EQ(IslandGrid::ValueAt(ragged, 1, 1), 0);  // past the short row
    EXPECT_EQ(IslandGrid::Corners(ragged, 1, 0), (CornerCodes{4, 6, 6, 4}));  // (1, 1) is missing
    EXPECT_TRUE(IslandGrid::PadRagged(ragged));
    EXPECT_FALSE(IslandGrid::IsRagged(ragged));
    EXPECT_EQ(ragged[1], (std::vector<int>{1, 0, 0}));

    const IntGrid empty;
    EXPECT_EQ(IslandGrid::Rows(empty), 0);
    EXPECT_EQ(IslandGrid::Columns(empty), 0);
    EXPECT_TRUE(IslandGrid::Cells(empty).empty());
    EXPECT_EQ(IslandGrid::FirstRow(empty), -1);
    EXPECT_EQ(IslandGrid::Corners(empty, 0, 0), CornerCodes{});
    EXPECT_TRUE(IslandGrid::BossFightWalls(empty, empty).empty());
    const IntGrid emptyRows(3);
    EXPECT_FALSE(IslandGrid::IsRagged(emptyRows));
    EXPECT_TRUE(IslandGrid::Cells(emptyRows).empty());
}

struct WallCase {
    const char* what;
    IntGrid grid;
    GridPos cell;
    CellWalls walls;  // top, bottom, left, right
};

TEST(IslandGridTest, OwnWalls) {
    const WallCase cases[] = {
        {"lone cell", GridOf({"...", ".#.", "..."}), {1, 1}, {true, true, true, true}},
        {"middle of 3x3", GridOf({"###", "###", "###"}), {1, 1}, {false, false, false, false}},
        {"frame edges are walls", GridOf({"###", "###", "###"}), {0, 0}, {true, false, true, false}},
        {"any non-zero is ground", GridOf({".2.", "3#4", ".5."}), {1, 1}, {false, false, false, false}},
        {"right neighbour only", GridOf({"##"}), {0, 0}, {true, true, true, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(IslandGrid::OwnWalls(c.grid, c.cell.i, c.cell.j), c.walls) << c.what;
}

TEST(IslandGridTest, CombinedWallsLookUpTheShiftedCell) {
    // Block cell (0, 0) dropped with ir = 1, jr = -1 lies on (1, 1) of the combined grid.
    const IntGrid combined = GridOf({"....", ".##.", ".#..", "...."});
    EXPECT_EQ(IslandGrid::CombinedWalls(combined, 0, 0, 1, -1), (CellWalls{true, false, true, false}));
    // On the combined grid's edge a wall stands; a neighbour outside the grid elsewhere gives none.
    EXPECT_EQ(IslandGrid::CombinedWalls(combined, 0, 1, 0, 0), (CellWalls{true, false, true, true}));
    EXPECT_EQ(IslandGrid::CombinedWalls(combined, 0, 0, -3, 0), (CellWalls{false, false, true, false}));
}

TEST(IslandGridTest, BossFightWallsOfTheFrontRows) {
    // Own island: front row 1; the final grid's last three rows line up with own rows 1..3.
    const IntGrid own = GridOf({".....", ".###.", ".###.", ".#.#.", ".###."});
    const IntGrid fin = GridOf({".....", ".....", "..#..", ".....", "....."});
    const auto walls = IslandGrid::BossFightWalls(own, fin);
    ASSERT_EQ(walls.size(), 8u);  // rows 1..3 only; row 4 is not handled
    auto at = [&](int i, int j) {
        for (const auto& w : walls)
            if (w.cell == GridPos{i, j}) return w.walls;
        ADD_FAILURE() << "no entry " << i << "," << j;
        return CellWalls{};
    };
    EXPECT_FALSE(at(1, 2).top);                              // the front row stays open
    EXPECT_EQ(at(1, 1), (CellWalls{false, false, true, false}));
    EXPECT_EQ(at(3, 1), (CellWalls{false, false, true, true}));
    // (3, 3): its left neighbour (3, 2) is sea in both grids.
    EXPECT_EQ(at(3, 3), (CellWalls{false, false, true, true}));
    // A front row against the frame edge reads the missing column as sea instead of outside memory.
    const IntGrid edge = GridOf({"#...", "#..."});
    const auto edgeWalls = IslandGrid::BossFightWalls(edge, edge);
    ASSERT_EQ(edgeWalls.size(), 2u);
    EXPECT_TRUE(edgeWalls[0].walls.left);
}

TEST(IslandGridTest, AnnexTargetsShiftAndSkipOutsideOnBothSides) {
    const IntGrid block = GridOf({"##..", "#...", "....", "...#"});
    using V = std::vector<GridPos>;
    EXPECT_EQ(IslandGrid::AnnexTargets(block, 0, 0, 0, 0, 4, 4), (V{{0, 0}, {0, 1}, {1, 0}, {3, 3}}));
    // The merge passes ni = ir, nj = -jr.
    EXPECT_EQ(IslandGrid::AnnexTargets(block, 0, 0, 1, 2, 4, 4), (V{{1, 2}, {1, 3}, {2, 2}}));
    // An offset that leaves the frame on the low side drops those cells instead of writing there.
    EXPECT_EQ(IslandGrid::AnnexTargets(block, 0, 0, -1, -1, 4, 4), (V{{2, 2}}));
    EXPECT_EQ(IslandGrid::AnnexTargets(block, 1, 1, 0, 0, 4, 4), (V{{2, 2}}));
}

TEST(IslandGridTest, SpawnRowPicksTheFrontRowsOrTheNearestFilledRow) {
    const struct {
        std::vector<int> rows;
        int expected;
    } cases[] = {
        {{2, 3, 4, 5}, 5},       // under 5 rows deep: the last row
        {{2, 3, 4, 5, 6}, 5},    // 2 + 3
        {{2, 5, 9}, 5},          // 2 + 3
        {{2, 4, 9}, 4},          // row 5 is empty: the nearest filled row, the front one on ties
        {{2, 3, 6, 7, 9}, 6},    // 5 empty, 6 and 4 ... 4 holds none, 6 does
        {{7}, 7},
        {{}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(IslandGrid::SpawnRow(c.rows), c.expected);
}

TEST(IslandGridTest, NeighbourOrder) {
    const auto n = IslandGrid::Neighbours(5, 5);
    const std::array<GridPos, 8> expected{{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}};
    EXPECT_EQ(n, expected);
}

}  // namespace

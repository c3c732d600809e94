/*
 * Runs GridPathfinder over small hand-made grids and checks its routes, its fallback for goals it
 * cannot reach and its repeatability, then checks how NavGrid converts between world positions and
 * cells. Parse builds grids from rows of text, and ExpectLegal tests a returned path step by step
 * with StepIsLegal, which states the movement rules separately from the search. Ground and
 * obstacle cover are set by different calls, so a cell can have ground and still be blocked.
 */
#include "engine/nav/GridPathfinder.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace engine {
namespace {

// A grid from rows of text: '.' walkable, '#' no ground, 'o' ground covered by an obstacle.
NavGrid Parse(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    NavGrid g(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int z = 0; z < g.depth(); ++z)
        for (int x = 0; x < g.width(); ++x) {
            const char ch = rows[z][x];
            g.SetWalkable({x, z}, ch != '#');
            if (ch == 'o') g.AddBlock({x, z});
        }
    return g;
}

// A step goes to one of the eight neighbours, and staying put is not a step. A diagonal also needs
// both cells beside it: from (0,0) to (1,1), that is (1,0) and (0,1).
bool StepIsLegal(const NavGrid& g, GridCell a, GridCell b) {
    const int dx = b.x - a.x, dz = b.z - a.z;
    if (std::abs(dx) > 1 || std::abs(dz) > 1 || (dx == 0 && dz == 0)) return false;
    if (!g.IsWalkable(b)) return false;
    if (dx != 0 && dz != 0) return g.IsWalkable({a.x + dx, a.z}) && g.IsWalkable({a.x, a.z + dz});
    return true;
}

// A path of no cells or one cell passes without a check, so callers assert reachedGoal first.
void ExpectLegal(const NavGrid& g, const std::vector<GridCell>& path) {
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_TRUE(StepIsLegal(g, path[i - 1], path[i])) << "step " << i;
}

TEST(GridPathfinder, DiagonalLineInOpenField) {
    NavGrid g(6, 6);
    g.SetAllWalkable(true);
    GridPathfinder pf;
    auto r = pf.FindPath(g, {0, 0}, {5, 5});
    ASSERT_TRUE(r.reachedGoal);
    ASSERT_EQ(r.cells.size(), 6u);
    // The start cell is included, so six cells are five steps, and only the straight diagonal
    // covers five columns and five rows in five steps.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.cells[i], (GridCell{i, i}));
}

TEST(GridPathfinder, GoesAroundAWallWithoutCuttingCorners) {
    const NavGrid g = Parse({
        "......",
        ".####.",
        "....#.",
        "###.#.",
        "......",
    });
    GridPathfinder pf;
    auto r = pf.FindPath(g, {0, 2}, {5, 2});
    ASSERT_TRUE(r.reachedGoal);
    EXPECT_EQ(r.cells.front(), (GridCell{0, 2}));
    EXPECT_EQ(r.cells.back(), (GridCell{5, 2}));
    ExpectLegal(g, r.cells);
    // Squeezing diagonally between (3,2)-(4,1)... is forbidden; the only ways are over the top row
    // or through the gap at (3,3) and along the bottom.
    for (auto c : r.cells) EXPECT_TRUE(g.IsWalkable(c));
}

TEST(GridPathfinder, NoDiagonalBetweenTwoTouchingObstacles) {
    const NavGrid g = Parse({
        ".#",
        "#.",
    });
    GridPathfinder pf;
    auto r = pf.FindPath(g, {0, 0}, {1, 1});
    EXPECT_FALSE(r.reachedGoal);
    ASSERT_EQ(r.cells.size(), 1u);  // stays where it is: the closest reachable cell
}

TEST(GridPathfinder, UnreachableGoalLeadsToTheNearestReachableCell) {
    const NavGrid g = Parse({
        ".....#...",
        ".....#...",
        ".....#...",
    });
    GridPathfinder pf;
    auto r = pf.FindPath(g, {0, 1}, {8, 1});
    EXPECT_FALSE(r.reachedGoal);
    // Column 5 is solid, so (4,1) in the goal's own row is as near as the start's side gets.
    EXPECT_EQ(r.cells.back(), (GridCell{4, 1}));
    // A goal off the grid behaves the same way.
    r = pf.FindPath(g, {0, 1}, {-20, 1});
    EXPECT_FALSE(r.reachedGoal);
    EXPECT_EQ(r.cells.back(), (GridCell{0, 1}));
}

TEST(GridPathfinder, StartOnBlockedCellGivesNoPath) {
    const NavGrid g = Parse({"o.."});
    GridPathfinder pf;
    // Unlike an unreachable goal, an unusable start gives no cells at all, whether it is covered
    // by an obstacle or off the grid.
    EXPECT_TRUE(pf.FindPath(g, {0, 0}, {2, 0}).cells.empty());
    EXPECT_TRUE(pf.FindPath(g, {-1, 0}, {2, 0}).cells.empty());
}

TEST(GridPathfinder, ReplansAroundAnObstacleThatAppears) {
    NavGrid g(7, 3);
    g.SetAllWalkable(true);
    GridPathfinder pf;
    auto before = pf.FindPath(g, {0, 1}, {6, 1});
    ASSERT_EQ(before.cells.size(), 7u);  // straight along row 1
    const auto v = g.version();
    g.AddBlock({3, 0});
    g.AddBlock({3, 1});
    EXPECT_GT(g.version(), v);
    auto after = pf.FindPath(g, {0, 1}, {6, 1});
    ASSERT_TRUE(after.reachedGoal);
    ExpectLegal(g, after.cells);
    bool usedGap = false;
    // With (3,0) and (3,1) covered, z = 2 is the only opening left in column 3 of a grid three
    // rows deep.
    for (auto c : after.cells) usedGap |= c == GridCell{3, 2};
    EXPECT_TRUE(usedGap);
    // Obstacle cover is counted: two obstacles on one cell need two removals.
    g.AddBlock({3, 1});
    g.RemoveBlock({3, 1});
    // The block placed before the second search is still there after one removal.
    EXPECT_TRUE(g.IsBlocked({3, 1}));
    g.RemoveBlock({3, 1});
    EXPECT_FALSE(g.IsBlocked({3, 1}));
}

TEST(GridPathfinder, EqualCostChoicesAreAlwaysTheSame) {
    // An open field has many shortest paths; repeated and fresh searches must agree.
    NavGrid g(12, 12);
    g.SetAllWalkable(true);
    g.AddBlock({5, 5});
    GridPathfinder a, b;
    const auto first = a.FindPath(g, {0, 3}, {11, 8}).cells;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.FindPath(g, {0, 3}, {11, 8}).cells, first);
    // The first finder has already searched and the second is new; equal results mean that earlier
    // searches leave no trace.
    EXPECT_EQ(b.FindPath(g, {0, 3}, {11, 8}).cells, first);
}

TEST(NavGrid, WorldCellConversionAndNearestWalkable) {
    NavGrid g(10, 10, 2.0f, {-8, 0, -10});
    EXPECT_EQ(g.WorldToCell({-8, 0, -10}), (GridCell{0, 0}));
    // A cell's position is its centre, so conversion rounds to the nearest: (-4.9 + 8) / 2 = 1.55
    // gives 2 and (-5.2 + 10) / 2 = 2.4 gives 2.
    EXPECT_EQ(g.WorldToCell({-4.9f, 3, -5.2f}), (GridCell{2, 2}));
    EXPECT_EQ(g.CellToWorld({3, 1}), (Vec3{-2, 0, -8}));
    // A NaN coordinate must give a cell outside the grid, not an arbitrary index.
    EXPECT_EQ(g.WorldToCell({1e30f, 0, std::nanf("")}).z, -1);
    g.SetWalkable({7, 4}, true);
    g.SetWalkable({4, 2}, true);
    EXPECT_EQ(g.NearestWalkable({5, 3}, 3), (GridCell{4, 2}));
    // The closest walkable cell, (4,2), is four columns and seven rows away, beyond the limit of
    // 2.
    EXPECT_FALSE(g.NearestWalkable({0, 9}, 2).has_value());
    // A negative width becomes 0 and a negative cell size falls back to 1.
    NavGrid bad(-3, 4, -1.0f);
    EXPECT_EQ(bad.width(), 0);
    EXPECT_FLOAT_EQ(bad.cellSize(), 1.0f);
}

}  // namespace
}  // namespace engine

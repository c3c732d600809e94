// The plain rules under dragging and the boss island: snapping, the fit of a drop, the combined
// ground, the notch of the boss island and its unit rows.
#include <gtest/gtest.h>

#include "island/BossIslandLayout.h"
#include "island/DragRules.h"

namespace {

using engine::Vec3;

TEST(DragRulesTest, SnapsToTheNearestCellWithHalvesRoundingUp) {
    struct Case {
        Vec3 d;
        int ir, jr;
    };
    const Case cases[] = {
        {{2.9f, 0, -1.1f}, -1, 1}, {{1.0f, 0, 0}, 0, 1}, {{0.99f, 0, 0}, 0, 0}, {{-1.0f, 0, -1.01f}, -1, 0}, {{-4.2f, 3, 6.1f}, 3, -2},
    };
    for (const Case& c : cases) {
        const DropSnap s = DragRules::Snap(Vec3{10, 0, 10} + c.d, {10, 0, 10});
        EXPECT_EQ(s.ir, c.ir) << c.d.x << "," << c.d.z;
        EXPECT_EQ(s.jr, c.jr) << c.d.x << "," << c.d.z;
        EXPECT_EQ(s.touchTargetPos, (Vec3{2.0f * c.jr, 0, 2.0f * c.ir}));
    }
}

TEST(DragRulesTest, ADropFitsOnlyOnOpenTargetCellsOffThePlayersGround) {
    IntGrid target = IslandGrid::EmptyFrame(), player = IslandGrid::EmptyFrame(), block = IslandGrid::EmptyFrame();
    for (int j = 2; j <= 5; ++j) target[4][j] = 1;  // open cells
    target[5][2] = 1;
    player[5][2] = 1;  // the player's own ground (still 1 on the target)
    block[4][2] = block[4][3] = 1;
    EXPECT_FALSE(DragRules::Fit(block, target, player, 0, 0).error);
    EXPECT_FALSE(DragRules::Fit(block, target, player, 0, -2).error);  // two columns to the right
    const DropFit half = DragRules::Fit(block, target, player, 0, -3);  // one cell past the shape
    EXPECT_TRUE(half.error);
    ASSERT_EQ(half.cells.size(), 2u);
    EXPECT_EQ(half.cells[0].fit, CellFit::Allowed);
    EXPECT_EQ(half.cells[1].fit, CellFit::NotAllowed);
    EXPECT_EQ(half.cells[1].target, (GridPos{4, 6}));
    EXPECT_TRUE(DragRules::Fit(block, target, player, 1, 0).error);  // onto the player's ground
    EXPECT_TRUE(DragRules::Fit(block, target, player, -9, 0).error);  // off the frame
    target[4][2] = 2;  // another stored value: neither marker nor error
    const DropFit odd = DragRules::Fit(block, target, player, 0, 0);
    EXPECT_FALSE(odd.error);
    EXPECT_EQ(odd.cells[0].fit, CellFit::Neither);
}

TEST(DragRulesTest, ARefusedDropSaysWhyOnlyWhenItWasOverTheTarget) {
    IntGrid target = IslandGrid::EmptyFrame(), player = IslandGrid::EmptyFrame(), block = IslandGrid::EmptyFrame();
    for (int j = 2; j <= 5; ++j) target[4][j] = 1;
    target[5][2] = player[5][2] = 1;
    block[4][2] = block[4][3] = 1;
    struct Case { int ir, jr; const char* tip; };
    const Case cases[] = {
        {0, 0, ""},                            // it fits: nothing to say
        {0, -3, "方块要整块放在目标格子上"},   // half past the shape
        {1, 0, "这里已经有岛了，换个空位"},    // onto the player's ground
        {-9, 0, ""},                           // out in the sea: it just goes home
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragRules::RefusalTip(DragRules::Fit(block, target, player, c.ir, c.jr), player), c.tip) << c.ir << "," << c.jr;
}

// The army walks over land joined side by side to its island: a block reaches it across a
// dropped block, never across the sea, a corner, or land that is not joined to the island.
TEST(DragRulesTest, ABlockReachesTheArmyOnlyOverJoinedLand) {
    IntGrid player = IslandGrid::EmptyFrame(), target = IslandGrid::EmptyFrame(), block = IslandGrid::EmptyFrame();
    player[8][2] = player[8][3] = 1;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) target[i][j] = player[i][j] ? 0 : 1;
    block[0][0] = 1;
    IntGrid ground = player;
    ground[7][2] = 1;  // a block already down next to the island
    ground[2][7] = 1;  // and one out on its own
    struct Case { int i, j; bool reaches; const char* what; };
    const Case cases[] = {
        {8, 4, true, "beside the island"},
        {6, 2, true, "beside the block that is down"},
        {7, 4, false, "corner to corner only"},
        {5, 2, false, "one cell of sea between"},
        {2, 8, false, "beside land cut off from the island"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragRules::Reaches(DragRules::Fit(block, target, player, c.i, -c.j), ground, player), c.reaches) << c.what;
}

TEST(DragRulesTest, CombinedGroundHoldsThePlayerAndEveryDroppedBlockAtItsOffset) {
    IntGrid player = IslandGrid::EmptyFrame();
    player[9][0] = 1;
    auto block = std::make_shared<IslandData>();
    block->sourceData = std::make_shared<IntGrid>(IslandGrid::EmptyFrame());
    (*block->sourceData)[2][3] = 1;
    const IntGrid g = DragRules::CombinedGrid(player, {{block, 1, -2}, {nullptr, 0, 0}});
    EXPECT_EQ(IslandGrid::Cells(g), (std::vector<GridPos>{{3, 5}, {9, 0}}));
}

TEST(DragRulesTest, ThePointerMeetsTheDragPlaneOnlyInFront) {
    const auto hit = DragRules::OnPlane({{0, 10, 0}, {0, -1, 1}}, 2);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(engine::NearlyEqual(*hit, {0, 2, 8}));
    EXPECT_FALSE(DragRules::OnPlane({{0, 10, 0}, {1, 0, 0}}, 2));
    EXPECT_FALSE(DragRules::OnPlane({{0, 10, 0}, {0, 1, 0}}, 2));
}

IntGrid Target(std::initializer_list<GridPos> cells) {
    IntGrid g = IslandGrid::EmptyFrame();
    for (const GridPos& c : cells) g[static_cast<size_t>(c.i)][static_cast<size_t>(c.j)] = 1;
    return g;
}

TEST(BossIslandLayoutTest, SizeDecidesRowsAndTheNotchFollowsTheTargetsFront) {
    // First row: columns 3 ... 6; second row: only 3 and 6; the row after the band: 3 ... 6.
    IntGrid t = Target({{2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 3}, {3, 6}, {4, 3}, {4, 6}, {5, 3}, {5, 4}});
    const BossIslandShape small = BossIslandLayout::Build(t, 1);
    EXPECT_EQ(small.maxi, 8);
    EXPECT_FLOAT_EQ(small.lineOffset, 0);
    const BossIslandShape big = BossIslandLayout::Build(t, 2);
    EXPECT_EQ(big.maxi, 11);
    EXPECT_FLOAT_EQ(big.lineOffset, -6);
    EXPECT_EQ(small.jt, 3);
    for (int j = 3; j <= 6; ++j) EXPECT_EQ(small.fightData[5][j], 0) << j;  // the band's first row
    EXPECT_EQ(small.fightData[5][2], 1);
    EXPECT_EQ(small.fightData[6][4], 0);  // notch below a filled column
    EXPECT_EQ(small.fightData[6][5], 0);
    EXPECT_EQ(small.finalData[6][4], 0);  // ... that the player's island leaves as water
    EXPECT_EQ(small.finalData[6][3], 1);
    EXPECT_EQ(small.finalData[5][4], 1);
    EXPECT_EQ(small.nextLineData, (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0, 0, 0}));
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(small.fightData[static_cast<size_t>(i)], std::vector<int>(10, 1)) << i;
}

TEST(BossIslandLayoutTest, OddTargetsGiveSafeShapes) {
    const BossIslandShape empty = BossIslandLayout::Build(IslandGrid::EmptyFrame(), 1);
    for (const auto& row : empty.fightData) EXPECT_EQ(row, std::vector<int>(10, 1));
    EXPECT_EQ(empty.nextLineData, std::vector<int>(10, 0));
    // A front too low for the band: rows past the frame read as water.
    const BossIslandShape low = BossIslandLayout::Build(Target({{9, 4}}), 1);
    EXPECT_EQ(low.fightData[5][4], 0);
    EXPECT_EQ(low.finalData[6][4], 0);
    EXPECT_EQ(low.nextLineData[4], 0);
}

TEST(BossIslandLayoutTest, PiecesSitOnTheStageColumnsWithTheLastRowInFront) {
    EXPECT_EQ(BossIslandLayout::PiecePosition(7, 0, 8, 10), (Vec3{10, 0, 6}));
    EXPECT_EQ(BossIslandLayout::PiecePosition(10, 9, 11, 10), (Vec3{-8, 0, 6}));
    EXPECT_EQ(BossIslandLayout::PiecePosition(0, 5, 8, 10), (Vec3{0, 0, -8}));
}

TEST(BossIslandLayoutTest, BossesAlternateAroundTheCentre) {
    BossRowState odd;
    odd.bossCahechNum = 3;
    int placed = 0;
    std::vector<float> xs;
    for (int k = 0; k < 3; ++k) xs.push_back(BossIslandLayout::PlaceBoss(odd, 2, placed).x);
    EXPECT_EQ(xs, (std::vector<float>{0, 2, -2}));
    BossRowState even;
    even.bossCahechNum = 2;
    placed = 0;
    xs.clear();
    for (int k = 0; k < 2; ++k) xs.push_back(BossIslandLayout::PlaceBoss(even, 2, placed).x);
    EXPECT_EQ(xs, (std::vector<float>{1, -1}));
}

TEST(BossIslandLayoutTest, AMonsterEntryEndsWithAGapBeforeTheNext) {
    BossRowState s;
    BossIslandLayout::MonsterEntryState e;
    e.n = 4;
    for (int c = 0; c < 4; ++c) BossIslandLayout::PlaceMonster(s, e, 2, c, 4);
    // Four of width 2 reach -4 ... 4, then half a unit of space on both sides.
    EXPECT_FLOAT_EQ(s.currentLeft, -5);
    EXPECT_FLOAT_EQ(s.currentRight, 5);
    // A full row starts the next one at least minLineWidth deeper.
    BossRowState full;
    BossIslandLayout::MonsterEntryState f;
    f.n = 20;
    for (int c = 0; c < 8; ++c) BossIslandLayout::PlaceMonster(full, f, 2, c, 20);
    EXPECT_FLOAT_EQ(full.lineNum, 2);
    EXPECT_TRUE(full.isCenter);
}

}  // namespace

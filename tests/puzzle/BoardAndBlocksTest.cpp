// Board and block geometry, dealing, and the shipped boards' completability.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/puzzle/CarDataTools.h"
#include "puzzle/VorlakGrid.h"
#include "tests/puzzle/PuzzleFixture.h"
#include "tests/puzzle/PuzzleSolver.h"

namespace puzzletest {
namespace {

TEST(VorlakGridTest, CellsSitOnTheSharedLatticeWithIntegerHalving) {
    struct Case { int i, j, isize, jsize; Vec3 expected; };
    const Case cases[] = {
        {0, 0, 3, 3, {-2, 0, 2}}, {2, 2, 3, 3, {2, 0, -2}}, {1, 1, 3, 3, {0, 0, 0}},
        {0, 0, 2, 2, {-2, 0, 2}}, {1, 1, 2, 2, {0, 0, 0}},  // even sizes sit off-centre
        {0, 0, 9, 9, {-8, 0, 8}}, {8, 8, 9, 9, {8, 0, -8}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(engine::NearlyEqual(vorlak::CellLocalPosition(c.i, c.j, c.isize, c.jsize), c.expected))
            << c.i << "," << c.j << " of " << c.isize << "x" << c.jsize;
}

TEST(ShippedBoardsTest, EveryGroupOfEveryBoardCanCoverItsBoardWithRotations) {
    qftest::TestWorld tw;  // the shipped tables
    const auto& boards = CarDataTools::Instance().carDataItems();
    ASSERT_FALSE(boards.empty());
    for (const auto& board : boards) {
        ASSERT_FALSE(board.carBlocks.empty()) << "board " << board.id;
        for (const auto& group : board.carBlocks) {
            CellSet free = CellsOf(board.BlockDataList);
            ASSERT_FALSE(free.empty());
            EXPECT_TRUE(CanTile(free, Pieces(group))) << "board " << board.id << " cannot be covered by group " << group.front();
        }
    }
}

struct BoardFixture : PuzzleFixture {};

TEST_F(BoardFixture, TheBoardIsCentredOnItsContainerWhateverItsLayoutSize) {
    Start(2);  // no heroes yet: star total 0, the 5 x 5 board
    ASSERT_TRUE(game->baseBoard);
    EXPECT_EQ(game->baseBoardID, 1);
    ASSERT_EQ(Board().CellCount(), 25);
    Vec3 origin = scene->CarMapContainer->transform().position();
    // The 9 x 9 frame puts cell (0, 0) at (-8, 8); centring moves the 5 x 5 block to -4 ... 4.
    EXPECT_TRUE(engine::NearlyEqual(Cell(0, 0)->transform().localPosition(), {-8, 0, 8}));
    EXPECT_TRUE(engine::NearlyEqual(Cell(0, 0)->transform().position() - origin, {-4, 0, 4}));
    EXPECT_TRUE(engine::NearlyEqual(Cell(4, 4)->transform().position() - origin, {4, 0, -4}));
}

TEST_F(BoardFixture, AGroupIsDealtLikeADeckAndReshuffledWhenItRunsOut) {
    Start(2);
    auto& loader = BlockLoader::Instance();
    ASSERT_TRUE(loader.blocksGroup.has_value());
    const std::vector<int> deck = loader.backBlock;
    ASSERT_GE(deck.size(), 3u);
    // Three were dealt for the first offer; deal out the rest and check no id came twice.
    std::multiset<int> dealt;
    for (int k = 0; k < 3; ++k) dealt.insert(game->GetOfferedBlock(k)->itemData.id);
    while (loader.IsCurrentCarHaveMoreBlock()) dealt.insert(loader.CreateBlockByBaseBoardID(game->baseBoardID)->itemData.id);
    EXPECT_EQ(dealt, std::multiset<int>(deck.begin(), deck.end()));
    // The next one comes from a fresh copy of the same group.
    auto next = loader.CreateBlockByBaseBoardID(game->baseBoardID);
    EXPECT_NE(std::find(deck.begin(), deck.end(), next->itemData.id), deck.end());
    EXPECT_EQ(loader.blocksGroup->size(), deck.size() - 1);
}

TEST_F(BoardFixture, RotationWalksTheTableAndKeepsThePictureVariant) {
    Start(2);
    VorlakBlockPtr b = game->GetOfferedBlock(0);
    const int rotate = b->itemData.Rotate, pic = b->picIndex;
    game->RotateBlock(b->id);
    EXPECT_EQ(b->itemData.id, rotate);
    EXPECT_EQ(b->picIndex, pic);
    VorlakBlockCotroller* c = b->blockController.get();
    tw.Step();  // the old cells go at the end of the frame
    EXPECT_EQ(c->blockID, rotate);
    EXPECT_EQ(c->BlockSize(), vorlak::CountCells(b->itemData.BlockDataList));
    EXPECT_EQ(static_cast<int>(c->gameObject().GetComponentsInChildren<VorlakBlockItem>().size()), c->BlockSize());
}

TEST_F(BoardFixture, ARotationToAMissingShapeChangesNothing) {
    Start(2);
    VorlakBlockPtr b = game->GetOfferedBlock(0);
    b->itemData.Rotate = 12345;
    const int id = b->itemData.id;
    game->RotateBlock(b->id);
    EXPECT_EQ(b->itemData.id, id);
}

}  // namespace
}  // namespace puzzletest

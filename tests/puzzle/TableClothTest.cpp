// The board's table picture lies on the table as the puzzle camera sees it: in bands that tile
// the table top from its far edge to its near one, narrowing with the distance.
#include <gtest/gtest.h>

#include "config/items/GameItemTools.h"
#include "config/puzzle/CarDataTools.h"
#include "engine/core/Resources.h"
#include "puzzle/TableCloth.h"
#include "tests/puzzle/PuzzleFixture.h"

namespace puzzletest {
namespace {

TEST_F(PuzzleFixture, AStagesBoardLaysItsTablePictureOnTheTableInBandsFromFarToNear) {
    Start(1);
    ASSERT_TRUE(scene->TableCloth);
    auto* cloth = scene->TableCloth->GetComponent<TableCloth>();
    ASSERT_TRUE(cloth);
    const CarDataItem* board = CarDataTools::Instance().GetCarDataItem(game->baseBoardID);
    ASSERT_TRUE(board && board->tableBG != -1);
    ASSERT_TRUE(cloth->picture()) << "the board's table picture is not on the table";
    EXPECT_EQ(cloth->picture(), engine::Resources::Get().Load<engine::Texture>(GameItemTools::Instance().GetPrefabPathByID(board->tableBG)));

    engine::RenderQueue queue;
    cloth->Emit(queue, Cam());
    const auto& bands = queue.items();
    ASSERT_EQ(static_cast<int>(bands.size()), cloth->bands);
    const float rows = static_cast<float>(cloth->picture()->surface().height());
    EXPECT_NEAR(bands.front().source.y, 0, 1e-3);
    EXPECT_NEAR(bands.back().source.y + bands.back().source.height, rows, 1e-3);
    for (size_t k = 0; k + 1 < bands.size(); ++k) {
        const engine::RenderItem &a = bands[k], &b = bands[k + 1];
        // No gap and no overlap, on the screen and in the picture; the far band is the higher.
        EXPECT_NEAR(a.quad.y + a.quad.height, b.quad.y, 1e-3) << k;
        EXPECT_NEAR(a.source.y + a.source.height, b.source.y, 1e-3) << k;
        EXPECT_LT(a.quad.width, b.quad.width) << "no narrowing at band " << k;
        EXPECT_LT(a.quad.height, b.quad.height) << "no foreshortening at band " << k;
    }
    // Behind the board's cells, above the plain table top.
    EXPECT_LT(bands.front().sortingOrder, 1);
    EXPECT_GT(bands.front().sortingOrder, -1);

    cloth->SetPicture(nullptr);
    engine::RenderQueue none;
    cloth->Emit(none, Cam());
    EXPECT_TRUE(none.items().empty());
}

}  // namespace
}  // namespace puzzletest

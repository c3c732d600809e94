// The puzzle view's touch rules: picture size and press shift on tall screens, UI presses, and a
// finger the system takes away.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/puzzle/PuzzleFixture.h"
#include "tests/puzzle/PuzzleSolver.h"

namespace puzzletest {
namespace {

// The picture size is asked for by width alone, so its height follows from the width: 1080 gives
// 1920 and 540 gives 960. The shift is half of what the screen has beyond the picture, with a
// minus sign: (1920 - 2340) / 2 = -210. A screen that fits the picture exactly shifts by 0.
TEST(VorlakCameraCtlTest, TallScreensGetA1080By1920PictureAndPressesShiftToMeetIt) {
    struct Case { int w, h, texW, texH; float shift; };
    const Case cases[] = {{1080, 2340, 1080, 1920, -210}, {1080, 1920, 1080, 1920, 0}, {540, 960, 540, 960, 0}};
    for (const auto& c : cases) {
        int w = 0, h = 0;
        VorlakCameraCtl::RenderTextureSize(c.w, w, h);
        EXPECT_EQ(w, c.texW);
        EXPECT_EQ(h, c.texH);
        EXPECT_FLOAT_EQ(VorlakCameraCtl::VerticalShift(c.w, c.h), c.shift);
    }
}

struct Touch : PuzzleFixture {
    // Places the block of slot 0 through the controller, as a drop would.
    VorlakBlockCotroller* PlaceFirst() {
        VorlakBlockPtr b = game->GetOfferedBlock(0);
        const auto pieces = Pieces(BlockLoader::Instance().backBlock);
        Shape shape = ShapeOf(b->itemData.BlockDataList);
        // Every cell of the 5 by 5 grid counts as free here, so the search is right only while
        // nothing lies on the board yet.
        CellSet free = CellsOf(IntGrid(5, std::vector<int>(5, 1)));
        // The loop walks a copy because the trial below takes cells out of the set and puts them
        // back.
        for (auto at : CellSet(free)) {
            if (!Fits(free, shape, at)) continue;
            // Trial placement: a spot counts only if the cells left over can still be tiled with
            // the remaining pieces. The cells are given back before the verdict is read, so the
            // next spot starts from the full board.
            Take(free, shape, at, true);
            bool ok = CanTile(free, pieces);
            Take(free, shape, at, false);
            if (!ok) continue;
            PickFromSlot(0);
            DropFirstCellOver(Cell(at.first, at.second)->transform().position());
            return b->blockController.get();
        }
        return nullptr;
    }
};

TEST_F(Touch, APressOnUINeverPicksTheBlockUnderIt) {
    Start(2);
    VorlakBlockCotroller* placed = PlaceFirst();
    ASSERT_TRUE(placed && placed->isInCar);
    auto& ui = engine::UISystem::Install(tw.world);
    (void)ui;
    engine::GameObject& canvasGo = engine::GameObject::Create("Canvas");
    canvasGo.AddComponent<engine::RectTransform>();
    canvasGo.AddComponent<engine::Canvas>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &canvasGo.transform());
    panel.setLayer(5);
    auto& rt = panel.AddComponent<engine::RectTransform>();
    rt.setSizeDelta({1080, 1920});
    panel.AddComponent<engine::Image>();
    tw.Step();
    // One screen point serves both presses, so the panel is the only thing that differs between
    // them.
    Vec2 onBlock = ScreenOf(placed->GetBlockPose().front());
    EXPECT_EQ(VorlakTouchCtl::Instance->GetCurrentTouchMode(onBlock), VorlakTouchDownMode::UI);
    Down(onBlock);
    EXPECT_FALSE(game->currentSelBlock);
    Up();
    // With the panel hidden the same press picks the block, which shows that the panel was what
    // stopped the first one.
    panel.SetActive(false);
    tw.Step();
    Down(onBlock);
    EXPECT_EQ(game->currentSelBlock.get(), placed);
}

TEST_F(Touch, AFingerTakenByTheSystemLetsGoOfTheBlock) {
    Start(2);
    PickFromSlot(0);
    ASSERT_TRUE(game->currentSelBlock);
    Push(engine::PlatformEvent::Kind::PointerCancel, finger);
    // The cancel starts the automatic move at once; the block is let go and the step returns to
    // Puzzle within the 0.3 seconds that follow.
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::BlockAutoMove);
    tw.StepSeconds(0.3);
    EXPECT_FALSE(game->currentSelBlock);
    EXPECT_EQ(game->GetStep(), VorlakGameStpe::Puzzle);
}

}  // namespace
}  // namespace puzzletest

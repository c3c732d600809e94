// The held block stays with the finger: it rides a fixed way above it, one to one, and lands on
// exactly the cells the last frame before the release showed, along any path a hand takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "engine/render/Renderer.h"
#include "tests/puzzle/PuzzleFixture.h"

namespace puzzletest {
namespace {

using Cells = std::set<std::pair<int, int>>;

struct DragFollow : PuzzleFixture {
    // The cells marked now, and whether the marks say the block fits.
    Cells Shown(bool& fits) const {
        Cells out;
        fits = false;
        bool blocked = false;
        for (const auto& c : Board().vorlakBlockItems) {
            if (!c) continue;
            if (c->preview() == VorlakDropPreview::Fits) fits = true;
            else if (c->preview() == VorlakDropPreview::Blocked) blocked = true;
            else continue;
            out.insert({c->i, c->j});
        }
        fits = fits && !blocked;
        return out;
    }
    Cells UsedCells() const {
        Cells out;
        for (const auto& c : Board().vorlakBlockItems)
            if (c && c->isUsed) out.insert({c->i, c->j});
        return out;
    }
    // Where the held block's centre is on screen, and where the finger should be for it.
    Vec2 HeldOnScreen() const { return ScreenOf(game->currentSelBlock->BlocksCenter()); }
    static bool IsOnBoardBlock(const VorlakBlockPtr& b) {
        VorlakBlockCotroller* c = b ? b->blockController.get() : nullptr;
        return !c || c->isInCar;
    }
    float Lift() const { return VorlakTouchCtl::Instance->fingerLift * static_cast<float>(rs.screenWidth()) / 1080.0f; }
};

TEST_F(DragFollow, TheHeldBlockRidesAFixedWayAboveTheFingerOneToOne) {
    Start(2);
    ASSERT_EQ(VorlakTouchCtl::Instance->moveSpeed, 1.0f);
    for (int slot = 0; slot < 3; ++slot) {
        PickFromSlot(slot);
        ASSERT_TRUE(game->currentSelBlock) << "slot " << slot;
        const Vec2 path[] = {{270, 600}, {120, 450}, {420, 380}, {300, 700}};
        for (Vec2 p : path) {
            Move(p);
            const Vec2 at = HeldOnScreen();
            // Whatever slot the block came from, it sits straight above the finger.
            EXPECT_NEAR(at.x, p.x, 1.0f) << "slot " << slot;
            EXPECT_NEAR(at.y, p.y - Lift(), 1.0f) << "slot " << slot;
        }
        // Its cells draw smaller and over the markers while held.
        auto* tile = game->currentSelBlock->blockItems.front()->BlockItemSprite.get();
        EXPECT_LT(tile->transform().localScale().x, 1.0f);
        const int heldOrder = tile->GetComponent<engine::Renderer>()->sortingOrder;
        EXPECT_GT(heldOrder, Board().vorlakBlockItems.front()->fitsMark->GetComponent<engine::Renderer>()->sortingOrder);
        Move({270, 900});  // over the tray: no board cell, the block goes back
        Up();
        tw.StepSeconds(0.3);
        EXPECT_FALSE(game->currentSelBlock);
        EXPECT_FLOAT_EQ(tile->transform().localScale().x, 1.0f);
    }
}

// A slow frame that brings the press on a slot with the first moves still picks that block, and
// it ends up above where the finger is; the next lump, moves and release, lets it go.
TEST_F(DragFollow, AGestureThatSlowFramesBringInLumpsIsCarriedAsTheFingerWent) {
    using K = engine::PlatformEvent::Kind;
    Start(2);
    const Vec2 slot = TraySlot(0);
    input.Push(engine::PlatformEvent::Pointer(K::PointerDown, 0, slot.x, slot.y));
    input.Push(engine::PlatformEvent::Pointer(K::PointerMove, 0, slot.x, slot.y - 30));
    input.Push(engine::PlatformEvent::Pointer(K::PointerMove, 0, 120, 450));
    tw.Step(2);  // the finger rests a frame
    ASSERT_TRUE(game->currentSelBlock) << "the press was taken where the frame's moves ended";
    EXPECT_NEAR(HeldOnScreen().x, 120, 1.0f);
    EXPECT_NEAR(HeldOnScreen().y, 450 - Lift(), 1.0f);
    input.Push(engine::PlatformEvent::Pointer(K::PointerMove, 0, 300, 700));
    input.Push(engine::PlatformEvent::Pointer(K::PointerMove, 0, 270, 900));
    input.Push(engine::PlatformEvent::Pointer(K::PointerUp, 0, 270, 900));
    tw.Step();
    tw.StepSeconds(0.3);
    EXPECT_FALSE(game->currentSelBlock);
}

TEST_F(DragFollow, TheBlockLandsOnExactlyTheCellsShownBeforeTheRelease) {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int landed = 0, refused = 0;
    constexpr int kPaths = 24;
    Start(2);
    // Ends near the board, where most drops are decided: its screen box, a cell and a half wider.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& c : Board().vorlakBlockItems) {
        const Vec2 s = ScreenOf(c->transform().position());
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    const float margin = 0.3f * (hi.x - lo.x);
    lo = lo - Vec2{margin, margin};
    hi = hi + Vec2{margin, margin};
    for (int n = 0; n < kPaths; ++n) {
        if (n > 0 && n % 6 == 0) Start(2);  // a fresh board now and then, so both fits and misses come up
        int slot = -1;
        for (int k = 0; k < 3 && slot < 0; ++k)
            if (auto b = game->GetOfferedBlock(k); b && !IsOnBoardBlock(b)) slot = k;
        if (slot < 0) {
            Start(2);
            slot = 0;
        }
        PickFromSlot(slot);
        ASSERT_TRUE(game->currentSelBlock) << "path " << n;
        // Straight, bowed or with pauses, from the slot to somewhere over or beside the board.
        const Vec2 from = finger;
        const Vec2 to = Vec2{lo.x + (hi.x - lo.x) * unit(rng), lo.y + (hi.y - lo.y) * unit(rng)} + Vec2{0, Lift()};
        const int kind = n % 3;
        const Vec2 bow{(unit(rng) - 0.5f) * 400, (unit(rng) - 0.5f) * 300};
        const int steps = 8 + static_cast<int>(unit(rng) * 20);
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            Vec2 p = from + (to - from) * t;
            if (kind == 1) p = p + bow * (4 * t * (1 - t));
            Move(p);
            if (kind == 2 && unit(rng) < 0.25f) tw.Step(1 + static_cast<int>(unit(rng) * 8));
        }
        bool fits = false;
        const Cells shown = Shown(fits);
        const Cells before = UsedCells();
        Up();
        tw.StepSeconds(0.3);
        const Cells after = UsedCells();
        Cells added;
        for (const auto& c : after)
            if (!before.count(c)) added.insert(c);
        if (fits) {
            ++landed;
            EXPECT_EQ(added, shown) << "path " << n;
        } else {
            ++refused;
            EXPECT_TRUE(added.empty()) << "path " << n;
            EXPECT_EQ(after, before) << "path " << n;
        }
        EXPECT_FALSE(game->currentSelBlock) << "path " << n;
        if (game->GetStep() != VorlakGameStpe::Puzzle) Start(2);  // a full board ends the stage's moves
    }
    // The paths cover both outcomes.
    EXPECT_GE(landed, 4);
    EXPECT_GE(refused, 4);
}

}  // namespace
}  // namespace puzzletest

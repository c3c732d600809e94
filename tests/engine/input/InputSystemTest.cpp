/*
 * Pushes pointer events into the input system, steps the world frame by frame and checks the
 * touches, mouse button state and event list that result. Pushed events wait in a queue, so
 * results are read after a Step. A touch goes from Began through Moved or Stationary to Ended or
 * Canceled, and an ended one is gone a frame later. A press and release that arrive together are
 * spread over two frames.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using K = PlatformEvent::Kind;

namespace {
struct InputFixture : ::testing::Test {
    qftest::TestWorld tw;
    // Needs tw's world, so it must stay declared after tw: members are initialised in declaration
    // order.
    InputSystem& input = InputSystem::Install(tw.world);
    void Push(K kind, int id, float x, float y) { input.Push(PlatformEvent::Pointer(kind, id, x, y)); }
    // A missing touch is recorded as a failure first, so the Canceled returned in its place cannot
    // let a test pass.
    TouchPhase PhaseOf(int id) {
        const Touch* t = input.FindTouch(id);
        EXPECT_TRUE(t) << "no touch " << id;
        return t ? t->phase : TouchPhase::Canceled;
    }
};
}  // namespace

TEST_F(InputFixture, PhasesOfAPress) {
    Push(K::PointerDown, 0, 10, 10);
    tw.Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    tw.Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    EXPECT_TRUE(input.GetMouseButton(0));
    Push(K::PointerMove, 0, 15, 20);
    Push(K::PointerMove, 0, 20, 30);
    tw.Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    // Both moves fall in one frame and add up: (10, 10) to (20, 30) gives (10, 20).
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, Vec2(10, 20));
    EXPECT_EQ(input.FindTouch(0)->startPosition, Vec2(10, 10));
    Push(K::PointerUp, 0, 20, 30);
    tw.Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    tw.Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputFixture, QuickTapStillBeginsThenEnds) {
    Push(K::PointerDown, 3, 5, 5);
    Push(K::PointerUp, 3, 5, 5);
    tw.Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    tw.Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
}

TEST_F(InputFixture, FingersAreIndependentAndCancelEnds) {
    Push(K::PointerDown, 1, 0, 0);
    Push(K::PointerDown, 2, 50, 50);
    tw.Step();
    EXPECT_EQ(input.touchCount(), 2);
    Push(K::PointerCancel, 1, 0, 0);
    Push(K::PointerMove, 2, 60, 50);
    tw.Step();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(2), TouchPhase::Moved);
    // Finger 2 is still down, yet it does not count as the mouse button.
    EXPECT_FALSE(input.GetMouseButton(0));
    // Events for a pointer never pressed are ignored.
    Push(K::PointerUp, 9, 0, 0);
    tw.Step();
    EXPECT_EQ(input.FindTouch(9), nullptr);
}

// A slow frame may bring a whole gesture at once: its events are kept in the order they came,
// the press where the finger went down, and the release still waits for the frame after the press.
TEST_F(InputFixture, ASlowFrameKeepsEveryEventInOrder) {
    using P = TouchPhase;
    // Reduces the current frame's events to phase and position, so a whole sequence compares at
    // once.
    auto events = [&] {
        std::vector<std::pair<P, Vec2>> out;
        for (const PointerEvent& e : input.pointerEvents()) out.push_back({e.phase, e.position});
        return out;
    };
    using Seen = std::vector<std::pair<P, Vec2>>;
    Push(K::PointerDown, 1, 10, 10);
    Push(K::PointerMove, 1, 20, 10);
    Push(K::PointerMove, 1, 30, 10);
    Push(K::PointerUp, 1, 30, 12);
    tw.Step();
    EXPECT_EQ(events(), (Seen{{P::Began, {10, 10}}, {P::Moved, {20, 10}}, {P::Moved, {30, 10}}}));
    EXPECT_EQ(PhaseOf(1), P::Began);
    EXPECT_EQ(input.FindTouch(1)->startPosition, Vec2(10, 10));
    tw.Step();
    EXPECT_EQ(events(), (Seen{{P::Ended, {30, 12}}}));
    tw.Step();
    EXPECT_TRUE(events().empty());

    // Moves and the release of an older press, together; then a lost release (a second press).
    Push(K::PointerDown, 0, 0, 0);
    tw.Step();
    Push(K::PointerMove, 0, 5, 5);
    Push(K::PointerMove, 0, 8, 9);
    Push(K::PointerUp, 0, 9, 9);
    tw.Step();
    // The press was reported a frame earlier, so this release need not wait.
    EXPECT_EQ(events(), (Seen{{P::Moved, {5, 5}}, {P::Moved, {8, 9}}, {P::Ended, {9, 9}}}));
    Push(K::PointerDown, 0, 1, 1);
    tw.Step();
    Push(K::PointerDown, 0, 2, 2);
    Push(K::PointerMove, 0, 3, 3);
    tw.Step();
    // The second press first ends the old touch at its last position, (1, 1); the new press and
    // its move are held for the next frame.
    EXPECT_EQ(events(), (Seen{{P::Ended, {1, 1}}}));
    tw.Step();
    EXPECT_EQ(events(), (Seen{{P::Began, {2, 2}}, {P::Moved, {3, 3}}}));
}

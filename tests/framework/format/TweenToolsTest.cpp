/*
 * Checks the panel slide helpers by stepping a world in quarter-second frames and reading back the
 * panel's offsets or anchored position. The slides last 0.5 s, so one step lands halfway and three
 * run past the end. The fixture's panel is stretched over its parent and has an off-centre pivot.
 */
#include "framework/format/TweenTools.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace net::quillfen {
namespace {

using engine::Vec2;

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

class TweenToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& go = engine::GameObject::Create("con_Board");
        rect = &engine::RectOf(go);
        rect->Stretch();  // offsets 0, 0 on every side
        // With a pivot off the centre, an offset calculation that ignored the pivot would give
        // wrong values instead of passing by symmetry.
        rect->setPivot({0.3f, 0.6f});
    }
    qftest::TestWorld tw;
    engine::RectTransform* rect = nullptr;
    TweenTools& tools = TweenTools::Instance();
};

TEST_F(TweenToolsTest, OffsetsRoundTrip) {
    TweenTools::SetOffsetMin(*rect, {10, 20});
    TweenTools::SetOffsetMax(*rect, {-30, -40});
    EXPECT_TRUE(Near(TweenTools::GetOffsetMin(*rect), {10, 20}));
    EXPECT_TRUE(Near(TweenTools::GetOffsetMax(*rect), {-30, -40}));
    // The size delta is upper right minus lower left: -30 - 10 = -40 and -40 - 20 = -60. It is
    // negative because the panel is smaller than its parent.
    EXPECT_TRUE(Near(rect->sizeDelta(), {-40, -60}));
}

TEST_F(TweenToolsTest, HorizontalSlideKeepsTheVerticalOffsetsAndCallsFinishedOnce) {
    TweenTools::SetOffsetMin(*rect, {0, 15});
    TweenTools::SetOffsetMax(*rect, {0, -25});
    int finished = 0;
    // The board leaves to the left by 1080 units in 0.5 s.
    tools.MoveUIHorizontalByTopAndBottom(0, -1080, 0, -1080, 0.5f, rect, [&] { ++finished; });
    tw.Step(1, 0.25);
    // After 0.25 of 0.5 s the progress is 0.5, which the default ease turns into the fraction of
    // the way covered.
    const float v = engine::EaseValue(engine::kDefaultEase, 0.5f);
    EXPECT_TRUE(Near(TweenTools::GetOffsetMin(*rect), {-1080 * v, 15}));
    EXPECT_TRUE(Near(TweenTools::GetOffsetMax(*rect), {-1080 * v, -25}));
    // This makes 0.75 s in total. The panel must stop at the target, and the callback must not run
    // a second time.
    tw.Step(2, 0.25);
    EXPECT_TRUE(Near(TweenTools::GetOffsetMin(*rect), {-1080, 15}));
    EXPECT_TRUE(Near(TweenTools::GetOffsetMax(*rect), {-1080, -25}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenToolsTest, VerticalSlideFeedsTopToLowerLeftAndBottomToUpperRight) {
    TweenTools::SetOffsetMin(*rect, {7, 0});
    TweenTools::SetOffsetMax(*rect, {-9, 0});
    // The first pair of numbers drives the lower left corner's y and the second pair the upper
    // right's; both x offsets stay as set.
    tools.MoveUIVerticaByTopAndBottom(0, 100, 0, 200, 0.5f, rect);
    tw.Step(3, 0.25);
    EXPECT_TRUE(Near(TweenTools::GetOffsetMin(*rect), {7, 100}));
    EXPECT_TRUE(Near(TweenTools::GetOffsetMax(*rect), {-9, 200}));
}

TEST_F(TweenToolsTest, AnchoredPositionJumpsToStartThenMoves) {
    rect->setAnchoredPosition({5, 999});
    bool done = false;
    tools.MoveUIVerticalByAnchoredPosition3D(-300, 0, 0.5f, rect, [&] { done = true; });
    // The start value replaces 999 within the call itself, before any frame has passed.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -300);
    tw.Step(3, 0.25);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 5);
    EXPECT_TRUE(done);
}

TEST_F(TweenToolsTest, MissingOrDestroyedPanel) {
    engine::LogCapture capture;
    bool called = false;
    EXPECT_FALSE(tools.MoveUIHorizontalByTopAndBottom(0, 1, 0, 1, 0.5f, nullptr, [&] { called = true; }).IsActive());
    tools.MoveUIVerticaByTopAndBottom(0, 1, 0, 1, 0.5f, nullptr);
    tools.MoveUIVerticalByAnchoredPosition3D(0, 1, 0.5f, nullptr);
    EXPECT_EQ(capture.ErrorCount(), 3);
    EXPECT_TRUE(capture.Contains("未设置移动对象"));
    // The panel is destroyed before the slide can end. One second of steps follows, twice its
    // length, and the callback stays silent, as it did for the null panel.
    tools.MoveUIHorizontalByTopAndBottom(0, 1, 0, 1, 0.5f, rect, [&] { called = true; });
    engine::Object::Destroy(rect->gameObject());
    tw.Step(4, 0.25);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace net::quillfen

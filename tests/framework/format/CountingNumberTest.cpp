/*
 * Checks a label that counts from its shown number to a target over a given time. ChangeTo takes
 * the start from the label's text, and each later frame shows the start plus the curve's
 * whole-number offset until the target is reached. The curves are tested alone first, then through
 * the component with frames of a quarter second, so two steps are half of a one-second count.
 */
#include "framework/format/CountingNumber.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

class CountingNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& go = engine::GameObject::Create("txt_Power");
        label = &go.AddComponent<engine::Text>();
        counter = &go.AddComponent<CountingNumber>();
    }
    // A quarter is exact in binary, so four steps add up to exactly one second and the final frame
    // is not missed by rounding.
    void Step(int frames, double dt = 0.25) { tw.Step(frames, dt); }
    const std::string& Shown() const { return label->text(); }

    qftest::TestWorld tw;
    engine::Text* label = nullptr;
    CountingNumber* counter = nullptr;
};

TEST(ChangeType, CurvesTruncateTowardZero) {
    // offset is the distance from the start, not the number shown. From 10 to 0 at 0.33 it is
    // -3.3, cut to -3; rounding down would give -4.
    struct Case { ChangeType type; int from, to; float t; int offset; };
    const Case cases[] = {
        {ChangeType::Linear, 0, 100, 0.5f, 50},  {ChangeType::Easein, 0, 100, 0.5f, 25},
        {ChangeType::Easeout, 0, 100, 0.5f, 70}, {ChangeType::Linear, 0, 10, 0.33f, 3},
        {ChangeType::Linear, 10, 0, 0.33f, -3},  // toward zero, not down
        {ChangeType::Easein, 100, 0, 0.5f, -25}, {ChangeType::Easeout, 0, -100, 0.5f, -70},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ChangeTypeBase> curve;
        // A type added to the table needs its own line here, or curve is still null when it is
        // used below.
        if (c.type == ChangeType::Linear) curve = std::make_unique<LinearType>(c.from, c.to, 1.0f);
        if (c.type == ChangeType::Easein) curve = std::make_unique<EaseinType>(c.from, c.to, 1.0f);
        if (c.type == ChangeType::Easeout) curve = std::make_unique<EaseoutType>(c.from, c.to, 1.0f);
        EXPECT_EQ(curve->ChangeText(c.t), c.offset) << static_cast<int>(c.type) << " " << c.from << "->" << c.to;
    }
}

TEST_F(CountingNumberTest, CountsFromTheLabelToTheTarget) {
    label->setText("0");
    counter->changeType = ChangeType::Easein;
    counter->ChangeTo(100, 1);
    Step(2);
    EXPECT_EQ(Shown(), "25");
    EXPECT_TRUE(counter->isStartChange);
    Step(2);
    EXPECT_EQ(Shown(), "100");
    EXPECT_FALSE(counter->isStartChange);
    // The reached target becomes the start value kept for a label that can't be read.
    EXPECT_EQ(counter->startNum, 100);
    counter->changeType = ChangeType::Easeout;
    // The second count starts from this 0. Starting from the kept 100 would leave nothing to
    // count.
    label->setText("0");
    counter->ChangeTo(100, 1);
    Step(2);
    EXPECT_EQ(Shown(), "70");
}

TEST_F(CountingNumberTest, RestartMidCountFromTheShownNumber) {
    label->setText("0");
    counter->ChangeTo(100, 1);
    Step(2);
    ASSERT_EQ(Shown(), "50");
    // Gets a full second of its own from 50: half of the way down is 25 after two frames, and 0
    // comes after four.
    counter->ChangeTo(0, 1);
    EXPECT_EQ(counter->startNum, 50);
    Step(2);
    EXPECT_EQ(Shown(), "25");
    Step(2);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(CountingNumberTest, ZeroDurationShowsTheTargetOnTheNextFrame) {
    label->setText("12");
    counter->ChangeTo(40, 0);
    // ChangeTo leaves the label alone even with no time to count; the text changes in the next
    // frame.
    EXPECT_EQ(Shown(), "12");
    Step(1);
    EXPECT_EQ(Shown(), "40");
}

TEST_F(CountingNumberTest, UnreadableLabelsAndUnknownCurvesAreSafe) {
    label->setText("战力");  // not a number: the last start value (100) is used
    counter->ChangeTo(200, 1);
    // No count has run in this test, so 100 is the value the component begins with.
    EXPECT_EQ(counter->startNum, 100);
    label->setText("99999999999");  // beyond the int range
    counter->ChangeTo(0, 1);
    EXPECT_EQ(counter->startNum, 100);
    EXPECT_EQ(ParseWholeNumber("+7"), 7);
    // The lowest int is still accepted. The LL suffix is there because 2147483648 does not fit an
    // int before the minus is applied.
    EXPECT_EQ(ParseWholeNumber("-2147483648"), -2147483648LL);
    EXPECT_FALSE(ParseWholeNumber("-"));
    EXPECT_FALSE(ParseWholeNumber("1.5"));
    EXPECT_FALSE(ParseWholeNumber(" 3"));

    auto& go = engine::GameObject::Create("odd");
    go.AddComponent<engine::Text>().setText("0");
    auto& odd = go.AddComponent<CountingNumber>();
    odd.changeType = static_cast<ChangeType>(9);
    engine::LogCapture capture;
    odd.ChangeTo(10, 1);
    // Reported by ChangeTo itself, before any frame.
    EXPECT_EQ(capture.ErrorCount(), 1);
    Step(2);
    EXPECT_EQ(go.GetComponent<engine::Text>()->text(), "5");  // counted linearly

    // Asked before its first frame, with the label added only then, it still finds it.
    auto& late = engine::GameObject::Create("late");
    auto& c = late.AddComponent<CountingNumber>();
    late.AddComponent<engine::Text>().setText("3");
    c.ChangeTo(5, 0);
    Step(1);
    EXPECT_EQ(late.GetComponent<engine::Text>()->text(), "5");
}

TEST_F(CountingNumberTest, FollowsScaledTime) {
    label->setText("0");
    counter->ChangeTo(100, 1);
    tw.world.time().timeScale = 0;
    // Four quarter seconds would complete the count, but at scale 0 no time passes for it: it
    // stays started and shows 0.
    Step(4);
    EXPECT_TRUE(counter->isStartChange);
    EXPECT_EQ(Shown(), "0");
}

}  // namespace

/*
 * Drives tweens through a test world in fixed time steps and checks the values they write, the
 * callbacks they fire and the state their handles report. A test starts tweens on objects of the
 * world, advances time with Step and then compares positions, captured variables or the order of
 * names in the log. Nothing moves between steps, except where a kill with completion writes the
 * end value at once. The expected numbers follow from steps times step length, so changing a step
 * length means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // The default of 0.1 s is what the step counts in the tests rest on: Step(5) is half a second.
    // Tests that need quarter seconds call tw.Step directly.
    void Step(int frames, double dt = 0.1) { tw.Step(frames, dt); }
    GameObject& Make(const char* name = "box") { return GameObject::Create(name); }
    qftest::TestWorld tw;
    std::vector<std::string> log;
};

TEST_F(TweenTest, EveryEaseIsFollowedAtQuarterAndHalfTime) {
    // The fill value of -99 is far from the 10..20 range, even with overshoot, so a tween that
    // never wrote its slot shows up.
    std::vector<float> values(static_cast<int>(Ease::InOutBounce) + 1, -99);
    auto& go = Make();
    for (int i = 0; i < (int)values.size(); ++i)
        Tweens::FromTo<float>(Ref<Object>(&go), 10, 20, 1.0f, [&values, i](const float& v) { values[i] = v; })
            .SetEase(static_cast<Ease>(i));
    // A tween already advances in the first step after its creation, so one step of 0.25 s puts a
    // 1 s tween at a quarter of its time.
    tw.Step(1, 0.25);
    for (int i = 0; i < (int)values.size(); ++i)
        EXPECT_NEAR(values[i], 10 + 10 * EaseValue(static_cast<Ease>(i), 0.25f), 1e-4f) << EaseName(static_cast<Ease>(i));
    tw.Step(1, 0.25);
    for (int i = 0; i < (int)values.size(); ++i)
        EXPECT_NEAR(values[i], 10 + 10 * EaseValue(static_cast<Ease>(i), 0.5f), 1e-4f) << EaseName(static_cast<Ease>(i));
    // Runs to 1.25 s, past the end. Curves that overshoot on the way must also land on 20, without
    // the extra time showing.
    tw.Step(3, 0.25);
    for (float v : values) EXPECT_FLOAT_EQ(v, 20);
}

TEST_F(TweenTest, MoveReachesTheEndExactlyAndCompletesOnce) {
    auto& go = Make();
    go.transform().setPosition({0, 0, 0});
    int completed = 0, updates = 0;
    auto h = Tweens::Move(go.transform(), {10, 0, -4}, 1.0f).SetEase(Ease::Linear)
                 .OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    Step(5);
    EXPECT_TRUE(NearlyEqual(go.transform().position(), {5, 0, -2}));
    EXPECT_TRUE(h.IsActive());
    // Eleven steps in all for a duration of ten. The tenth step both updates and completes; the
    // eleventh finds the tween finished, which is why updates stays at 10.
    Step(6);
    // Compared exactly, unlike the halfway check: the last step has to write the end value itself
    // and not a sum with rounding error.
    EXPECT_EQ(go.transform().position(), (Vec3{10, 0, -4}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 10);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsActive());
    Step(3);
    EXPECT_EQ(completed, 1);
    h.Kill(true);  // harmless after the end
    EXPECT_EQ(completed, 1);
}

// End time is delay plus duration: "late" ends at 0.45 s although it was started first, "first" at
// 0.3 s and the two ties at 0.6 s. The ties finish in the same step, so only their start order
// separates them.
TEST_F(TweenTest, CompletionOrderFollowsEndTimeThenStartOrder) {
    auto& go = Make();
    auto add = [&](const char* name, float duration, float delay) {
        Tweens::Delay(Ref<Object>(&go), duration).SetDelay(delay).OnComplete([this, name] { log.push_back(name); });
    };
    add("late", 0.15f, 0.3f);
    add("first", 0.3f, 0);
    add("tie-a", 0.6f, 0);
    add("tie-b", 0.6f, 0);
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late", "tie-a", "tie-b"}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto& go = Make();
    go.transform().setLocalPosition({0, 0, 0});
    // The three moves share one transform but write one axis each, so the move on y must leave x
    // alone and the other way round.
    Tweens::LocalMoveX(go.transform(), 4, 0.4f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(go.transform(), 2, 0.2f).SetEase(Ease::Linear);
    // Begins where the first move on x left off.
    Tweens::LocalMoveX(go.transform(), 0, 0.4f).SetEase(Ease::Linear).SetDelay(0.4f);
    Step(4);
    EXPECT_TRUE(NearlyEqual(go.transform().localPosition(), {4, 2, 0}));
    // At 0.6 s the delayed move is halfway from 4 to 0, which gives 2. Had it read its start when
    // it was created, it would run from 0 to 0 and x would not be 2 here.
    Step(2);
    EXPECT_NEAR(go.transform().localPosition().x, 2, 1e-4f);
    Step(2);
    EXPECT_NEAR(go.transform().localPosition().x, 0, 1e-4f);
}

TEST_F(TweenTest, Loops) {
    auto& go = Make();
    // One row of the table: loop count (-1 is endless), loop type, the time in seconds at which to
    // look, the value expected there and whether the tween is done by then. With the linear 0..1
    // tween of 1 s, the value is the fraction of the pass, or 1 minus it on a yoyo's way back. For
    // example, 11.25 s is a quarter into the twelfth pass, which runs backwards, so 0.75.
    struct Case { int count; LoopType type; float at; float expected; bool done; };
    const Case cases[] = {
        {3, LoopType::Restart, 1.5f, 0.5f, false},
        {3, LoopType::Restart, 3.0f, 1.0f, true},
        {2, LoopType::Yoyo, 1.25f, 0.75f, false},
        {2, LoopType::Yoyo, 2.0f, 0.0f, true},    // an even count of yoyo passes ends at the start
        {3, LoopType::Yoyo, 3.0f, 1.0f, true},
        {-1, LoopType::Restart, 10.25f, 0.25f, false},
        {-1, LoopType::Yoyo, 11.25f, 0.75f, false},
    };
    for (const auto& c : cases) {
        float v = -1;
        int completes = 0;
        auto h = Tweens::FromTo<float>(Ref<Object>(&go), 0, 1, 1.0f, [&v](const float& f) { v = f; })
                     .SetEase(Ease::Linear).SetLoops(c.count, c.type).OnComplete([&] { ++completes; });
        // Adding 0.5 before the cast rounds to the nearest whole step, so 1.5 s becomes 6 steps of
        // 0.25 s.
        tw.Step(static_cast<int>(c.at / 0.25f + 0.5f), 0.25);
        EXPECT_NEAR(v, c.expected, 1e-4f) << c.count << " at " << c.at;
        EXPECT_EQ(h.IsComplete(), c.done);
        // OnComplete belongs to the whole run of loops, not to a single pass, so three passes
        // still count once.
        EXPECT_EQ(completes, c.done ? 1 : 0);
        // The setter and the callback hold references to v and completes, which end with this
        // round of the loop. The endless cases would go on writing to them in the next round if
        // they were not killed here.
        h.Kill();
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    auto& go = Make();
    float a = 0, b = 0;
    int aDone = 0, bDone = 0, killed = 0;
    auto ha = Tweens::FromTo<float>(Ref<Object>(&go), 0, 10, 1, [&](const float& v) { a = v; })
                  .SetEase(Ease::Linear).OnComplete([&] { ++aDone; }).OnKill([&] { ++killed; });
    auto hb = Tweens::FromTo<float>(Ref<Object>(&go), 0, 10, 1, [&](const float& v) { b = v; })
                  .SetEase(Ease::Linear).OnComplete([&] { ++bDone; });
    Step(3);
    // A plain Kill leaves the value where it is, at 3 after 0.3 s, and calls OnKill but not
    // OnComplete. Kill(true) first jumps to the end value of 10 and does call OnComplete.
    ha.Kill();
    hb.Kill(true);
    EXPECT_NEAR(a, 3, 1e-4f);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(ha.IsComplete());
    EXPECT_TRUE(hb.IsComplete());
    Step(10);
    EXPECT_NEAR(a, 3, 1e-4f);
    EXPECT_EQ(aDone, 0);
    // An endless tween killed with completion stops at the end of its current pass.
    float c = 0;
    auto hc = Tweens::FromTo<float>(Ref<Object>(&go), 0, 1, 1, [&](const float& v) { c = v; }).SetLoops(-1);
    // 1.3 s lies in the second pass. An endless tween has no last pass to jump to, so completion
    // means the end value of the present one.
    Step(13);
    hc.Kill(true);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(hc.IsComplete());
}

TEST_F(TweenTest, KillAllOfATargetLeavesOthersRunning) {
    auto& a = Make("a");
    auto& b = Make("b");
    int aDone = 0, bDone = 0;
    Tweens::Move(a.transform(), {1, 0, 0}, 1).OnComplete([&] { ++aDone; });
    Tweens::Scale(a.transform(), 2, 1).OnComplete([&] { ++aDone; });
    auto seq = Tweens::NewSequence();
    // The sequence holds nothing but an interval, so SetTarget is what ties it to object a and
    // lets KillAll find it.
    seq.AppendInterval(1).SetTarget(Ref<Object>(&a)).OnComplete([&] { ++aDone; });
    auto hb = Tweens::Move(b.transform(), {1, 0, 0}, 1).OnComplete([&] { ++bDone; });
    Step(2);
    // Three are the move, the scale and the sequence; only the move on b is left.
    EXPECT_EQ(Tweens::KillAll(a), 3);
    EXPECT_EQ(TweenSystem::Of(tw.world).ActiveCount(), 1);
    Step(10);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    Tweens::Move(a.transform(), {5, 0, 0}, 1);
    // No step runs between start and kill, so the end position is written by KillAll itself. The
    // result of 1 shows that the tweens killed earlier are not counted again.
    EXPECT_EQ(Tweens::KillAll(a, true), 1);
    EXPECT_EQ(a.transform().position(), (Vec3{5, 0, 0}));
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    auto& go = Make();
    float scaled = 0, unscaled = 0;
    Tweens::FromTo<float>(Ref<Object>(&go), 0, 1, 1, [&](const float& v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::FromTo<float>(Ref<Object>(&go), 0, 1, 1, [&](const float& v) { unscaled = v; })
        .SetEase(Ease::Linear).SetUnscaled();
    Step(2);
    // Scaled time gathers 0.2 s, then nothing for three steps, then 2 * 0.1 * 0.5 = 0.1 s, giving
    // 0.3. The unscaled tween counts all seven steps, giving 0.7.
    tw.world.time().timeScale = 0;
    Step(3);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    tw.world.time().timeScale = 0.5f;
    Step(2);
    EXPECT_NEAR(scaled, 0.3f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.7f, 1e-4f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
    auto& go = Make();
    auto& owner = Make("owner");
    int calls = 0;
    auto h = Tweens::Move(go.transform(), {3, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    // A tween bound to another object through a link dies with that object as well.
    auto linked = Tweens::Scale(go.transform(), 3, 1).SetLink(Ref<Object>(&owner)).OnComplete([&] { calls += 100; });
    Step(2);
    const int before = calls;
    // Only the link object goes here. The scaled object is still alive, and its tween has to stop
    // all the same.
    Object::Destroy(owner);
    Step(1);
    EXPECT_FALSE(linked.IsActive());
    Object::Destroy(go);
    Step(20);
    EXPECT_LE(calls, before + 2);  // at most the frames before destruction took effect
    EXPECT_LT(calls, 100);
    EXPECT_FALSE(h.IsActive());
    // A tween that lost its target is neither active nor complete, so code that waits on a handle
    // has to check both.
    EXPECT_FALSE(h.IsComplete());
    h.Kill(true);  // nothing to complete any more
    EXPECT_LT(calls, 100);
    EXPECT_EQ(TweenSystem::Of(tw.world).ActiveCount(), 0);
}

TEST_F(TweenTest, RunsOnInactiveObjects) {
    auto& go = Make();
    // The object is switched off before the tween starts, and the tween must still run and
    // complete: activity of the target plays no part.
    go.SetActive(false);
    bool done = false;
    Tweens::LocalMoveZ(go.transform(), 7, 0.5f).OnComplete([&] { done = true; });
    Step(5);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(go.transform().localPosition().z, 7);
}

TEST_F(TweenTest, SequencePlaysItemsInOrderWithJoinsIntervalsAndCallbacks) {
    auto& go = Make();
    go.transform().setLocalScale({1, 1, 1});
    auto seq = Tweens::NewSequence();
    // Time line: scale up and move on y together from 0 to 0.2 s, the callback at 0.2 s, a pause
    // until 0.4 s, scale down until 0.6 s. Join starts its tween with the item appended before it,
    // so both are halfway after one step.
    seq.Append(Tweens::Scale(go.transform(), 1.2f, 0.2f).SetEase(Ease::Linear)
                   .OnComplete([this] { log.push_back("up"); }))
        .Join(Tweens::LocalMoveY(go.transform(), 1, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([this] { log.push_back("top"); })
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(go.transform(), 1.0f, 0.2f).SetEase(Ease::Linear)
                    .OnComplete([this] { log.push_back("down"); }))
        .OnComplete([this] { log.push_back("sequence"); });
    Step(1);
    EXPECT_NEAR(go.transform().localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(go.transform().localPosition().y, 0.5f, 1e-4f);
    Step(3);
    // At 0.2 s the tween's own OnComplete comes before the callback appended after it, hence "up"
    // before "top".
    EXPECT_EQ(log, (std::vector<std::string>{"up", "top"}));
    EXPECT_NEAR(go.transform().localScale().x, 1.2f, 1e-4f);
    Step(1);
    // At 0.5 s the second scale is halfway from 1.2 to 1.0. It has to take its start when its turn
    // comes, since the scale was 1 when the sequence was built.
    EXPECT_NEAR(go.transform().localScale().x, 1.1f, 1e-4f);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"up", "top", "down", "sequence"}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyo) {
    auto& go = Make();
    float v = 0;
    int passes = 0;
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::FromTo<float>(Ref<Object>(&go), 0, 1, 0.5f, [&](const float& f) { v = f; })
                   .SetEase(Ease::Linear).OnComplete([&] { ++passes; }))
        .SetLoops(3, LoopType::Restart);
    tw.Step(3, 0.25);  // 0.75 s: second pass, halfway
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    EXPECT_EQ(passes, 1);
    tw.Step(3, 0.25);
    EXPECT_EQ(v, 1);
    // The inner tween's OnComplete fires once per pass of the sequence, so three loops of 0.5 s
    // give three calls by 1.5 s.
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(seq.IsComplete());

    // A yoyo sequence plays its time line backwards on the way back.
    go.transform().setLocalPosition({0, 0, 0});
    // The two moves use different axes so that a position tells the place on the time line: x
    // fills during the first half second and y during the second. On the way back y has to empty
    // before x begins to.
    auto back = Tweens::NewSequence();
    back.Append(Tweens::LocalMoveX(go.transform(), 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(go.transform(), 1, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    tw.Step(3, 0.25);  // forward, 0.75 s
    EXPECT_TRUE(NearlyEqual(go.transform().localPosition(), {1, 0.5f, 0}));
    tw.Step(2, 0.25);  // back, at 0.75 s of the time line again
    EXPECT_TRUE(NearlyEqual(go.transform().localPosition(), {1, 0.5f, 0}));
    tw.Step(2, 0.25);  // 0.25 s
    EXPECT_TRUE(NearlyEqual(go.transform().localPosition(), {0.5f, 0, 0}));
    tw.Step(1, 0.25);
    EXPECT_TRUE(NearlyEqual(go.transform().localPosition(), {0, 0, 0}));
    EXPECT_TRUE(back.IsComplete());

    // The scale pulse of the puzzle stage: 3.4 times in 0.3 s, yoyo twice, back to normal.
    go.transform().setLocalScale({1, 1, 1});
    auto pulse = Tweens::Scale(go.transform(), 3.4f, 0.3f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    tw.Step(3, 0.1);
    EXPECT_NEAR(go.transform().localScale().x, 3.4f, 1e-4f);
    tw.Step(3, 0.1);
    EXPECT_NEAR(go.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(pulse.IsComplete());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    auto& go = Make();
    TweenHandle second;
    // The callback starts a new tween while the system is working through its tweens, so starting
    // one there must not upset that pass.
    Tweens::LocalMoveX(go.transform(), 1, 0.2f).OnComplete([&] {
        log.push_back("first");
        second = Tweens::LocalMoveX(go.transform(), 3, 0.2f).SetEase(Ease::Linear).OnComplete([this] { log.push_back("second"); });
    });
    TweenHandle victim = Tweens::LocalMoveY(go.transform(), 5, 1).OnComplete([this] { log.push_back("victim"); });
    Tweens::Delay(Ref<Object>(&go), 0.3f).OnComplete([&] { victim.Kill(); });
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 1);
    Step(1);
    // The second move starts from the 1 that the first one left and first advances in the step
    // after the callback: halfway from 1 to 3 is 2.
    EXPECT_NEAR(go.transform().localPosition().x, 2, 1e-4f);
    Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, ColourFadeAndRotation) {
    auto& go = Make();
    Color colour{1, 0.5f, 0, 1};
    // Fade reaches the colour only through the getter and the setter and may change nothing but
    // alpha; green is checked below to prove it.
    Tweens::Fade(Ref<Object>(&go), [&] { return colour; }, [&](const Color& c) { colour = c; }, 0, 0.4f)
        .SetEase(Ease::Linear);
    Tweens::Rotate(go.transform(), {0, 90, 0}, 0.4f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 45, 1e-2f);
    Step(2);
    EXPECT_NEAR(colour.a, 0, 1e-4f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 90, 1e-2f);
}

}  // namespace
}  // namespace engine

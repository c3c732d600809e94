// The small helpers both modes' screens share: the notch adapter, the press effects and the grey
// button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "ui/common/ButtonDown.h"
#include "ui/common/ButtonModeChange.h"
#include "ui/common/ClickScaleCtl.h"
#include "ui/common/LiuHaiPingAdapt.h"
#include "ui/common/ScreenTools.h"
#include "ui/common/SwitchBG.h"
#include "ui/common/UISpriteTools.h"

namespace {

// Each case is traced by hand. A screen counts as tall above a height to width ratio of 2, so
// 2160/1080 stays at 0 and 2400/1080 gets the rule's 90. A reported notch is divided by the canvas
// scale, 30 px at 0.5 giving 60, and the larger of notch and rule wins. The cap is a third of the
// canvas height: 960/0.5 is 1920, hence 640. A zero-sized screen or a negative notch gives no
// inset.
TEST(ScreenTools, ATallScreenOrAReportedNotchMovesTheTopBarsDown) {
    struct Case { int w, h, safePx; float scale; bool tall; float inset; };
    for (const Case c : {Case{540, 960, 0, 0.5f, false, 0}, Case{1080, 2160, 0, 1, false, 0},  // exactly 2: not tall
                         Case{1080, 2400, 0, 1, true, 90}, Case{540, 1200, 0, 0.5f, true, 90},
                         Case{540, 960, 30, 0.5f, false, 60},      // a notched browser, 30 px
                         Case{1080, 2400, 200, 1, true, 200},      // the notch deeper than the rule
                         Case{540, 960, 5000, 0.5f, false, 640},   // nonsense: a third of the screen
                         Case{0, 0, 0, 1, false, 0}, Case{540, 960, -4, 0.5f, false, 0}}) {
        EXPECT_EQ(ScreenTools::IsLiuHaiPing(c.w, c.h), c.tall) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(ScreenTools::TopInset(c.w, c.h, c.safePx, c.scale), c.inset) << c.w << "x" << c.h << " " << c.safePx;
    }
}

// With a centred pivot, a panel that loses 90 of height must also drop by 45: its top then falls
// the full 90 while its bottom edge stays put. A bar that keeps its height moves by the whole
// inset instead, from -10 to -100. A zero inset hands both values back untouched.
TEST(LiuHaiPingAdapt, APanelLosesItsTopAndABarMovesWhole) {
    engine::Vec2 pos, size;
    LiuHaiPingAdapt::Adapt({0, 0}, {0, 0}, 90, false, pos, size);
    EXPECT_EQ(pos, (engine::Vec2{0, -45}));
    EXPECT_EQ(size, (engine::Vec2{0, -90}));
    LiuHaiPingAdapt::Adapt({0, -10}, {1080, 150}, 90, true, pos, size);
    EXPECT_EQ(pos, (engine::Vec2{0, -100}));
    EXPECT_EQ(size, (engine::Vec2{1080, 150}));
    LiuHaiPingAdapt::Adapt({3, 4}, {5, 6}, 0, false, pos, size);
    EXPECT_EQ(pos, (engine::Vec2{3, 4}));
    EXPECT_EQ(size, (engine::Vec2{5, 6}));
}

// The inset is recomputed when the screen or the safe area changes, and is applied to the bar's
// first position, not to the last adapted one. At scale 0.5 a 24 px notch gives -10 - 48 = -58;
// the later tall screen gives -10 - 90 = -100, where adding up would give -148.
TEST(LiuHaiPingAdapt, TheBarFollowsTheScreenAndTheReportedNotch) {
    qftest::TestWorld tw;
    auto& rs = engine::RenderSystem::Install(tw.world);
    rs.SetScreenSize(540, 960);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& bar = engine::GameObject::Create("TopBar", &canvas.transform());
    auto& rt = engine::RectOf(bar);
    rt.setAnchoredPosition({0, -10});
    rt.setSizeDelta({1080, 150});
    auto& adapt = bar.AddComponent<LiuHaiPingAdapt>();
    // Set before the first step, so the adapter's first pass already treats the bar as one that
    // keeps its height.
    adapt.keepHeight = true;
    tw.Step();
    EXPECT_EQ(rt.anchoredPosition(), (engine::Vec2{0, -10}));
    rs.SetSafeAreaTop(24);  // a browser on a notched phone tells the page late
    tw.Step();
    EXPECT_NEAR(rt.anchoredPosition().y, -10 - 24 / 0.5f, 0.01f);
    rs.SetSafeAreaTop(0);
    rs.SetScreenSize(540, 1200);
    tw.Step();
    EXPECT_NEAR(rt.anchoredPosition().y, -100, 0.01f);
    EXPECT_EQ(rt.sizeDelta(), (engine::Vec2{1080, 150}));
}

// Members are built in the order they are declared: the world comes first because btn_Test is
// created in it, and the Button needs that object. The components under test go onto the same
// object and so share its Button.
struct Pressable : ::testing::Test {
    qftest::TestWorld tw;
    engine::PointerEventData e;
    engine::GameObject& go = engine::GameObject::Create("btn_Test");
    engine::Button& button = go.AddComponent<engine::Button>();
};

TEST_F(Pressable, ClickScaleShrinksOnlyATappableControlAndAlwaysComesBack) {
    go.transform().setLocalScale({2, 2, 2});
    auto& click = go.AddComponent<ClickScaleCtl>();
    click.OnPointerDown(e);
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{1.8f, 1.8f, 1.8f}));
    click.OnPointerDown(e);  // a second finger does not shrink it again
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{1.8f, 1.8f, 1.8f}));
    click.OnPointerUp(e);
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{2, 2, 2}));
    // The Button is consulted at press time, so switching interactable takes effect on the next
    // press with no other call.
    button.interactable = false;
    click.OnPointerDown(e);
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{2, 2, 2}));
    button.interactable = true;
    click.OnPointerDown(e);
    go.SetActive(false);  // hidden while held: back to size
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{2, 2, 2}));
    // Nothing is held here, so the new rest size shows at once instead of waiting for a press and
    // release.
    click.SetOldScale(1.5f);
    EXPECT_EQ(go.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
}

// Holding lifts each listed part by 8, from 10 to 18, and a second press while held adds nothing.
// Disabling in mid-press also puts the parts back, since presses are then ignored until
// EnableButton.
TEST_F(Pressable, ButtonDownMovesItsPartsWhileHeldAndLetsGoWhenDisabled) {
    engine::GameObject& face = engine::GameObject::Create("face", &go.transform());
    auto& faceRt = engine::RectOf(face);
    faceRt.setAnchoredPosition({0, 10});
    auto& down = go.AddComponent<ButtonDown>();
    down.temp.emplace_back(&faceRt);
    down.OnPointerDown(e);
    EXPECT_EQ(faceRt.anchoredPosition(), (engine::Vec2{0, 18}));
    down.OnPointerDown(e);
    EXPECT_EQ(faceRt.anchoredPosition(), (engine::Vec2{0, 18}));
    down.DisableButton();
    EXPECT_EQ(faceRt.anchoredPosition(), (engine::Vec2{0, 10}));
    down.OnPointerDown(e);
    EXPECT_FALSE(down.isDown());
    down.EnableButton();
    down.OnPointerDown(e);
    engine::Object::Destroy(face);  // a part gone while held is skipped on release
    // The step lets the destruction finish before the release, so the release meets a part that is
    // really gone.
    tw.Step();
    down.OnPointerUp(e);
    EXPECT_FALSE(down.isDown());
}

TEST_F(Pressable, AGreyButtonKeepsItsHighlightsAndStaysTappable) {
    auto& lip = go.AddComponent<engine::Image>();
    auto& faceImg = engine::GameObject::Create("face", &go.transform()).AddComponent<engine::Image>();
    // This child has an Image just like face, yet its material has to stay null when the button
    // turns grey.
    auto& mask = engine::GameObject::Create("Mask", &go.transform()).AddComponent<engine::Image>();
    auto& mode = go.AddComponent<ButtonModeChange>();
    mode.DisanleButton();
    EXPECT_TRUE(mode.isGrey());
    ASSERT_NE(lip.material, nullptr);
    EXPECT_TRUE(lip.material->greyscale);
    EXPECT_EQ(faceImg.material, lip.material);
    EXPECT_EQ(mask.material, nullptr);
    // Grey is only a look: the Button still takes clicks, which lets a window answer a tap on an
    // action that is not possible yet.
    EXPECT_TRUE(button.IsInteractable());
    mode.EnableButton();
    EXPECT_EQ(lip.material, nullptr);
    EXPECT_EQ(faceImg.material, nullptr);
}

// The slide is linear and ends at fixed places, 0 or minus the height, so asking twice for the
// same side must not push the picture a second height down.
TEST(SwitchBG, TheBackgroundSlidesItsOwnHeightEvenlyAndOnlyWhenItMustMove) {
    qftest::TestWorld tw;
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& bg = engine::GameObject::Create("img_MainUIBg", &canvas.transform());
    auto& rt = engine::RectOf(bg);
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 1});
    rt.setSizeDelta({0, 0});
    auto& slide = bg.AddComponent<SwitchBG>();
    // With stretched anchors and no size delta the height comes from the canvas, so it is read
    // only after a step.
    tw.Step();
    const float h = rt.rect().height;
    ASSERT_GT(h, 0);
    slide.Switch(true);
    tw.StepSeconds(SwitchBG::kSeconds / 2);
    // The slide advances in whole frames, so the half-way check allows five percent of the height.
    EXPECT_NEAR(rt.anchoredPosition().y, -h / 2, h * 0.05f);  // half-way at half the time
    // Half a slide plus a full one runs past the end, which shows that the movement stops at -h.
    tw.StepSeconds(SwitchBG::kSeconds);
    EXPECT_NEAR(rt.anchoredPosition().y, -h, 0.01f);
    slide.Switch(true);  // already there: nothing starts
    tw.Step();
    EXPECT_NEAR(rt.anchoredPosition().y, -h, 0.01f);
    slide.Switch(false);
    tw.StepSeconds(SwitchBG::kSeconds + 0.1);
    EXPECT_NEAR(rt.anchoredPosition().y, 0, 0.01f);
}

// Comparing the pointers, not the pictures, is what shows that a later request returns the same
// loaded sprite.
TEST(UISpriteTools, TheBlockSlotPicturesLoadOnce) {
    qftest::TestWorld tw;
    auto& tools = UISpriteTools::Instance();
    ASSERT_NE(tools.blockFinish(), nullptr);
    ASSERT_NE(tools.blockNormal(), nullptr);
    EXPECT_EQ(tools.blockFinish(), UISpriteTools::Instance().blockFinish());
}

}  // namespace

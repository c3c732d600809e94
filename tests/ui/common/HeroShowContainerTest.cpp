// The hero showcase both modes' hero windows share: one figure at a time on a turning stand, seen
// only by the showcase's own camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"
#include "ui/common/HeroShowContainer.h"
#include "ui/common/RotateCtl.h"

namespace {

// Each test gets its own world and the showcase that Get returns in it, then drives it through
// ShowHero and HideHero and reads back the stand's children, the current path and model, and the
// camera's state. The world is a member, so it is built before SetUp asks for the showcase.
struct Showcase : ::testing::Test {
    qftest::TestWorld tw;
    HeroShowContainer* show = nullptr;
    void SetUp() override {
        show = HeroShowContainer::Get();
        ASSERT_NE(show, nullptr);
        tw.Step();
    }
    // Skips children already marked for destruction, so a figure on its way out but still in the
    // child list does not count as a second one.
    int Standing() const {
        int n = 0;
        for (const auto& c : show->Container->transform().children())
            if (!c->isDestroying()) ++n;
        return n;
    }
    // Tests activity in the hierarchy, so a camera under a switched-off parent counts as off, as
    // does a null one.
    bool CameraOn() const { return show->showCamera && show->showCamera->activeInHierarchy(); }
};

TEST_F(Showcase, OneFigureStandsAtATimeAndTheCameraRunsOnlyWhileOneDoes) {
    EXPECT_EQ(HeroShowContainer::Get(), show);  // one showcase for every window
    EXPECT_FALSE(CameraOn());
    ASSERT_TRUE(show->ShowHero(8010));
    EXPECT_EQ(show->CurrentPath(), "prefab/hero/show_8010");
    ASSERT_NE(show->CurrentModel(), nullptr);
    EXPECT_EQ(show->CurrentModel()->layer(), HeroShowContainer::kLayer);
    EXPECT_TRUE(CameraOn());
    ASSERT_TRUE(show->ShowHero(8020));
    tw.Step();
    EXPECT_EQ(Standing(), 1);
    EXPECT_EQ(show->CurrentPath(), "prefab/hero/show_8020");
    show->HideHero();
    tw.Step();
    EXPECT_EQ(Standing(), 0);
    EXPECT_EQ(show->CurrentModel(), nullptr);
    EXPECT_FALSE(CameraOn());
}

TEST_F(Showcase, AnUnknownHeroOrTemplateLeavesTheStandEmpty) {
    ASSERT_TRUE(show->ShowHero(8010));
    // A failed request must also clear hero 8010, shown just before, rather than leave the old
    // figure up.
    EXPECT_FALSE(show->ShowHero(424242));
    EXPECT_EQ(show->CurrentModel(), nullptr);
    EXPECT_FALSE(show->ShowHero("prefab/hero/show_nobody"));
    EXPECT_TRUE(show->CurrentPath().empty());
    EXPECT_FALSE(CameraOn());
    EXPECT_TRUE(HeroShowContainer::ShowPath(424242).empty());
}

TEST_F(Showcase, OnlyItsOwnCameraDrawsItAndAWindowPictureShowsThatCamera) {
    ASSERT_TRUE(show->ShowHero(8010));
    auto* cam = show->showCamera->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    // Equality, not a bit test: a camera that drew its own layer and one more would fail here.
    EXPECT_EQ(cam->cullingMask, 1 << HeroShowContainer::kLayer);
    EXPECT_NE(cam->targetTexture, nullptr);
    engine::GameObject& view = engine::GameObject::Create("View");
    auto& raw = view.AddComponent<engine::RawImage>();
    show->ShowIn(raw);
    EXPECT_EQ(raw.sourceCamera.get(), cam);
}

TEST_F(Showcase, TheFigureTurnsAtTheSameSpeedWhateverTheFrameRate) {
    ASSERT_TRUE(show->ShowHero(8010));
    const engine::Quat before = show->Container->transform().localRotation();
    tw.Step(30);
    const engine::Quat after = show->Container->transform().localRotation();
    EXPECT_GT(std::abs(before.x - after.x) + std::abs(before.y - after.y) + std::abs(before.w - after.w), 0.01f);
    // Two quick frames turn as far as one slow one; the sign follows the designer's speed.
    EXPECT_FLOAT_EQ(RotateCtl::TurnFor(0.8f, 1 / 30.0f), 2 * RotateCtl::TurnFor(0.8f, 1 / 60.0f));
    // The expected values fit -speed * dt * 60: speed 1 over 1/60 s gives -1, and -2 gives 2.
    EXPECT_FLOAT_EQ(RotateCtl::TurnFor(1.0f, 1 / 60.0f), -1.0f);
    EXPECT_FLOAT_EQ(RotateCtl::TurnFor(-2.0f, 1 / 60.0f), 2.0f);
}

}  // namespace

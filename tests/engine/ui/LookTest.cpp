// Sliced pictures and pressed feedback: what players see of panels and buttons.
#include <memory>

#include "UIFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressFeedback.h"

using namespace uitest;

namespace {
// A 6 x 6 picture: 2-pixel red corners, green edges, a blue middle.
std::shared_ptr<Texture> NineColours() {
    Surface s(6, 6, Rgba8{0, 0, 255, 255});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
            if (ex && ey) s.set(x, y, {255, 0, 0, 255});
            else if (ex || ey) s.set(x, y, {0, 255, 0, 255});
        }
    return std::make_shared<Texture>(std::move(s));
}
const Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
}  // namespace

TEST_F(UIFixture, SlicedPictureKeepsItsCornersAtTheirOwnSize) {
    // 400 x 200 canvas units at the screen centre: 200 x 100 pixels from (170, 430).
    GameObject& go = Box("img_panel", {0, 0}, {400, 200});
    auto* img = go.GetComponent<Image>();
    img->sprite = NineColours();
    img->type = Image::Type::Sliced;
    img->border = {2, 2, 2, 2};
    img->borderScale = 10;  // a 2-pixel corner takes 20 canvas units: 10 screen pixels
    tw.Step();
    const Surface& f = rs.frame();
    EXPECT_EQ(f.at(170, 430), kRed);
    EXPECT_EQ(f.at(179, 439), kRed);
    EXPECT_EQ(f.at(181, 441), kBlue);
    EXPECT_EQ(f.at(270, 432), kGreen);  // top edge, stretched
    EXPECT_EQ(f.at(369, 529), kRed);
    EXPECT_EQ(f.at(270, 480), kBlue);

    // Narrower than its two corners: the corners share the width, nothing is drawn twice.
    RectOf(go).setSizeDelta({20, 200});
    tw.Step();
    EXPECT_EQ(rs.frame().at(265, 433), kRed);
    EXPECT_EQ(rs.frame().at(274, 433), kRed);
    EXPECT_EQ(rs.frame().at(270, 480), kGreen);
}

struct PressFixture : UIFixture {
    GameObject& btn = Box("btn_buy", {0, 0}, {300, 150});
    GameObject& face = Box("face", btn.transform(), {0, 6}, {300, 150});
    Button& button = btn.AddComponent<Button>();
    PressFeedback& press = btn.AddComponent<PressFeedback>();
    int clicks = 0;
    PressFixture() {
        face.GetComponent<Image>()->raycastTarget = false;
        press.face = Ref<RectTransform>(&RectOf(face));
        button.onClick.AddListener([this] { ++clicks; });
    }
};

TEST_F(PressFixture, FaceSinksAndShrinksWhileHeldAndTheClickStillLands) {
    Down(At(140, 0));  // near the right edge: the touch area must not shrink under the finger
    EXPECT_TRUE(press.isDown());
    EXPECT_FLOAT_EQ(RectOf(face).anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(face.transform().localScale().x, 0.95f);
    Up(At(148, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(press.isDown());
    EXPECT_FLOAT_EQ(RectOf(face).anchoredPosition().y, 6);
    EXPECT_FLOAT_EQ(face.transform().localScale().x, 1);
}

TEST_F(PressFixture, DisabledOrHiddenControlsRestoreTheirFace) {
    button.interactable = false;
    Down(At(0, 0));
    EXPECT_FALSE(press.isDown());
    EXPECT_FLOAT_EQ(RectOf(face).anchoredPosition().y, 6);
    Up(At(0, 0));
    button.interactable = true;
    Down(At(0, 0));
    ASSERT_TRUE(press.isDown());
    btn.SetActive(false);  // a window closing under the finger
    EXPECT_FLOAT_EQ(RectOf(face).anchoredPosition().y, 6);
    EXPECT_FLOAT_EQ(face.transform().localScale().x, 1);
    btn.SetActive(true);
    Up(At(0, 0));
    Down(At(0, 0));  // the next press starts from the rest position, not from a stale one
    EXPECT_FLOAT_EQ(RectOf(face).anchoredPosition().y, 0);
}

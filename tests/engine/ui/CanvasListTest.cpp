// The UI finds its canvases in the list they join and leave, not by walking the scene.
#include "tests/engine/ui/UIFixture.h"

#include <cmath>
#include <memory>

namespace uitest {
namespace {

using CanvasListTest = UIFixture;

TEST_F(CanvasListTest, CanvasesJoinAndLeaveAsTheyAreEnabledAndDestroyed) {
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& hidden = MakeCanvas("Hidden", 1);
    hidden.gameObject().SetActive(false);
    // A canvas inside another draws as part of it.
    Box("Inner", Vec2{0, 0}, Vec2{10, 10}).AddComponent<Canvas>();
    EXPECT_EQ(ui.Canvases(tw.world), (std::vector<Canvas*>{&canvas, &top}));

    hidden.gameObject().SetActive(true);
    top.setEnabled(false);
    EXPECT_EQ(ui.Canvases(tw.world), (std::vector<Canvas*>{&canvas, &hidden}));

    top.setEnabled(true);
    Object::Destroy(hidden.gameObject());
    tw.Step();
    EXPECT_EQ(ui.Canvases(tw.world), (std::vector<Canvas*>{&canvas, &top}));

    // Another world's canvases are its own.
    {
        engine::World other;
        GameObject& go = other.CreateObject("Elsewhere");
        go.AddComponent<Canvas>();
        EXPECT_EQ(ui.Canvases(tw.world).size(), 2u);
    }
    EXPECT_EQ(ui.Canvases(tw.world).size(), 2u);
}

// The whole 1080 x 1920 reference fits any screen: tall phones get height, wide screens width, so
// nothing laid out 1080 wide is cut at the sides; the old half-and-half match stays on request.
TEST_F(CanvasListTest, TheCanvasFitsTheWholeReferenceOnAnyRatio) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    };
    for (const Case c : {Case{540, 960, 0.5f, {1080, 1920}}, Case{540, 1200, 0.5f, {1080, 2400}},
                         Case{1170, 2532, 1170 / 1080.0f, {1080, 2532 * 1080 / 1170.0f}},
                         Case{1536, 2048, 2048 / 1920.0f, {1536 * 1920 / 2048.0f, 1920}}}) {
        rs.SetScreenSize(c.w, c.h);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.canvasSize().x, c.size.x, 0.1f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.canvasSize().y, c.size.y, 0.1f) << c.w << "x" << c.h;
    }
    canvas.expand = false;
    rs.SetScreenSize(540, 1200);
    EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(0.5f * 0.625f), 1e-4f);
}

}  // namespace
}  // namespace uitest

// The UI finds its canvases in the list they join and leave, not by walking the scene.
#include "tests/engine/ui/UIFixture.h"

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

}  // namespace
}  // namespace uitest

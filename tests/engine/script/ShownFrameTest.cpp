// A window draws once per shown frame, and not at all while nothing visible changes: the
// fingerprint of the draw calls must notice every change a player could see, and a probe must
// leave the frame as it was.
#include <functional>

#include "engine/render/DrawFingerprint.h"
#include "engine/script/FrameDraw.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

using namespace uitest;

namespace {

struct ShownFrameTest : UIFixture {
    ShownFrame shown;
    GameObject& panel = Box("img_panel", {0, 0}, {200, 200});
    GameObject& label = Box("txt_label", canvas.transform(), {0, 300}, {400, 80}, false);
    Image& image = *panel.GetComponent<Image>();
    Text& text = label.AddComponent<Text>();

    ShownFrameTest() {
        rs.drawOnDemand = true;
        image.color = Color::RGBA8(255, 0, 0);
        text.setText("开始");
    }
    // Steps a frame as the window does, and says whether it was drawn and presented.
    bool Frame() {
        tw.Step();
        return shown.Update(tw.world);
    }
    // Runs frames until the scene is known to be still.
    void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
        ASSERT_FALSE(Frame());
    }
};

TEST_F(ShownFrameTest, StepsNeverDrawAndAStillFrameIsNeitherDrawnNorPresented) {
    tw.Step(4);
    EXPECT_EQ(rs.framesRendered(), 0u);  // catching up draws nothing
    EXPECT_TRUE(shown.Update(tw.world));
    EXPECT_EQ(rs.framesRendered(), 1u);  // one draw for the shown frame
    EXPECT_EQ(rs.frame().at(270, 480), (Rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(Frame());  // alike, but told only by drawing it
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(Frame());
    EXPECT_EQ(rs.framesRendered(), 2u);
    EXPECT_EQ(shown.skipped(), 30u);
    // The window lost its pixels: shown again though nothing changed.
    tw.Step();
    EXPECT_TRUE(shown.Update(tw.world, /*force*/ true));
}

TEST_F(ShownFrameTest, EveryVisibleChangeIsDrawnAtOnce) {
    const struct {
        const char* what;
        std::function<void(ShownFrameTest&)> change;
    } cases[] = {
        {"colour", [](ShownFrameTest& t) { t.image.color = Color::RGBA8(0, 255, 0); }},
        {"position", [](ShownFrameTest& t) { RectOf(t.panel).setAnchoredPosition({40, 0}); }},
        {"size", [](ShownFrameTest& t) { RectOf(t.panel).setSizeDelta({100, 200}); }},
        {"fill", [](ShownFrameTest& t) {
             t.image.type = Image::Type::Filled;
             t.image.setFillAmount(0.5f);
         }},
        {"hidden", [](ShownFrameTest& t) { t.panel.SetActive(false); }},
        {"text", [](ShownFrameTest& t) { t.text.setText("开始游戏"); }},
        {"text colour", [](ShownFrameTest& t) { t.text.color = Color::RGBA8(0, 0, 255); }},
        {"background", [](ShownFrameTest& t) { t.rs.background = Color::RGBA8(1, 2, 3); }},
        {"screen size", [](ShownFrameTest& t) { t.rs.SetScreenSize(480, 960); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        c.change(*this);
        EXPECT_TRUE(Frame());
    }
}

TEST_F(ShownFrameTest, AProbeTouchesNoPixel) {
    ASSERT_TRUE(Frame());
    const Surface before = rs.frame();
    image.color = Color::RGBA8(0, 255, 0);
    text.setText("换了");
    uint64_t print;
    {
        DrawFingerprint probe(/*pixels*/ false);
        DrawWholeFrame(tw.world, true);
        print = probe.value();
    }
    EXPECT_EQ(rs.frame().pixels(), before.pixels());
    EXPECT_EQ(rs.framesRendered(), 1u);
    // The same frame drawn for real prints the same.
    DrawFingerprint real(/*pixels*/ true);
    DrawWholeFrame(tw.world, true);
    EXPECT_EQ(real.value(), print);
    EXPECT_EQ(rs.frame().at(270, 480), (Rgba8{0, 255, 0, 255}));
}

}  // namespace

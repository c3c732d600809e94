/*
 * Checks the software painter and the text layout by drawing on small in-memory surfaces and
 * reading the pixels straight back. Most tests start from opaque black, draw through a Painter
 * bound to the surface, and count the pixels that are no longer black in chosen areas. Expected
 * counts come from the geometry, with slack where an edge may round either way. The layout tests
 * look at glyphs, colours and line counts instead of pixels. Each test makes its own surfaces,
 * while the text tests all go through TextRenderer::Get().
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Painter.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {
// The area is half-open: x + w and y + h are not read. A zero-sized area gives 0, which the fill
// cases below rely on.
int CountNot(const Surface& s, Rgba8 bg, IntRect area) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (!(s.at(x, y) == bg)) ++n;
    return n;
}
const Rgba8 kBlack{0, 0, 0, 255};
}  // namespace

TEST(Painter, RectsAndPolygonsStayInsideTheClip) {
    Surface s(20, 20, kBlack);
    Painter p(s);
    p.SetClip({0, 0, 10, 20});
    p.FillRect({5, 5, 10, 10}, Color::White());
    // The rectangle spans 5 to 15 both ways and the clip ends at x = 10, so columns 5 to 9 and
    // rows 5 to 14 remain.
    EXPECT_EQ(CountNot(s, kBlack, s.bounds()), 5 * 10);
    EXPECT_EQ(s.at(9, 9), (Rgba8{255, 255, 255, 255}));
    p.SetClip(s.bounds());
    Surface t(20, 20, kBlack);
    Painter q(t);
    q.FillPolygon({{0, 0}, {20, 0}, {0, 20}}, Color(1, 0, 0));  // lower-left half triangle
    EXPECT_EQ(t.at(2, 2).r, 255);
    EXPECT_EQ(t.at(18, 18).r, 0);
    const int filled = CountNot(t, kBlack, t.bounds());
    // Half of 20 × 20 is 200. The slanted edge runs through 20 pixels, which may count as in or
    // out.
    EXPECT_NEAR(filled, 200, 20);
}

TEST(Painter, HalfTransparentColourBlends) {
    Surface s(2, 2, kBlack);
    Painter(s).FillRect({0, 0, 2, 2}, Color(1, 1, 1, 0.5f));
    // Half of 255 is 127.5, so either rounding passes.
    EXPECT_NEAR(s.at(0, 0).r, 128, 1);
}

// The two areas leave a small gap around the fill's edge, so a case does not depend on how that
// edge rounds. At amount 0.3 over 100 px the edge is at 30: columns 0 to 28 must be lit, 31 to 99
// dark, and 29 and 30 go unchecked.
struct FillCase {
    FillMask::Method method;
    int origin;
    float amount;
    IntRect lit, dark;  // a pixel area that must be drawn, one that must not
};

class FillAmount : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAmount, ShowsOnlyTheShare) {
    const FillCase c = GetParam();
    Surface s(100, 100, kBlack);
    FillMask f;
    f.method = c.method;
    f.origin = c.origin;
    f.amount = c.amount;
    // With no picture the tint alone is painted. The target is 100 px each way, so a bar's amount
    // times 100 is its edge in pixels.
    Painter(s).DrawImage(nullptr, {}, {0, 0, 100, 100}, Color::White(), false, f);
    EXPECT_EQ(CountNot(s, kBlack, c.lit), c.lit.w * c.lit.h);
    EXPECT_EQ(CountNot(s, kBlack, c.dark), 0);
}

// The last two cases pin the ends of the range: amount 0 draws nothing and 1.5 acts as a full
// fill. Each has an empty area on the side that has nothing to check.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillAmount,
    ::testing::Values(FillCase{FillMask::Method::Horizontal, 0, 0.3f, {0, 0, 29, 100}, {31, 0, 69, 100}},
                      FillCase{FillMask::Method::Horizontal, 1, 0.3f, {71, 0, 29, 100}, {0, 0, 69, 100}},
                      FillCase{FillMask::Method::Vertical, 0, 0.25f, {0, 76, 100, 24}, {0, 0, 100, 74}},
                      // Radial from the top, clockwise, a quarter: the upper-right quadrant.
                      FillCase{FillMask::Method::Radial360, 2, 0.25f, {55, 5, 40, 40}, {5, 5, 40, 90}},
                      FillCase{FillMask::Method::Radial360, 0, 0.0f, {0, 0, 0, 0}, {0, 0, 100, 100}},
                      FillCase{FillMask::Method::Radial360, 0, 1.5f, {0, 0, 100, 100}, {0, 0, 0, 0}}));

TEST(Painter, PictureIsScaledTintedAndGreyed) {
    Surface pic(2, 1);
    pic.set(0, 0, {255, 0, 0, 255});
    pic.set(1, 0, {0, 0, 255, 255});
    Surface s(10, 10, kBlack);
    Painter p(s);
    p.DrawImage(&pic, {}, {0, 0, 10, 10}, Color(1, 1, 1));
    // Each source pixel stretches over five columns; 2 and 8 lie well away from the join at 5, so
    // the colours must be exact.
    EXPECT_EQ(s.at(2, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(s.at(8, 5), (Rgba8{0, 0, 255, 255}));
    p.DrawImage(&pic, {}, {0, 0, 10, 10}, Color(1, 1, 1), true);
    const Rgba8 g = s.at(2, 5);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // A white picture tinted orange (a button's face) greys as well: the tint is greyed too.
    Surface white(1, 1);
    white.set(0, 0, {255, 255, 255, 255});
    p.DrawImage(&white, {}, {0, 0, 10, 10}, Color::RGBA8(0xF5, 0x92, 0x2F), true);
    const Rgba8 face = s.at(5, 5);
    EXPECT_EQ(face.r, face.g);
    EXPECT_EQ(face.g, face.b);
}

TEST(Text, ChineseDrawsInsideItsBoxAndWraps) {
    auto& tr = TextRenderer::Get();
    // Stops here when text cannot be drawn, as the counts below would then mean nothing.
    ASSERT_TRUE(tr.available());
    Surface s(200, 100, kBlack);
    Painter p(s);
    TextStyle st;
    st.pixelSize = 20;
    st.color = Color::White();
    tr.Draw(p, {10, 10, 100, 80}, "开始游戏", st);
    EXPECT_GT(CountNot(s, kBlack, {10, 10, 100, 30}), 40);
    EXPECT_EQ(CountNot(s, kBlack, {0, 0, 200, 8}), 0);
    // Six characters of 20 px do not fit in 70 px: two lines.
    const TextLayout l = tr.Layout("一二三四五六", st, 70);
    EXPECT_EQ(l.lineCount, 2);
    EXPECT_EQ(tr.Layout("a\nb\nc", st, 0).lineCount, 3);
    // Latin wraps at the space, not inside the word.
    const TextLayout w = tr.Layout("hello world", st, tr.Measure("hello wo", st).x);
    ASSERT_EQ(w.lineCount, 2);
    // The measured width ends inside "world", so the whole word moves down. Index 6 is 'w' because
    // the space keeps its glyph at index 5.
    EXPECT_EQ(w.glyphs[6].codepoint, U'w');
    EXPECT_FLOAT_EQ(w.glyphs[6].x, 0);
}

TEST(Text, ColourTagsColourTheirRunAndVanish) {
    TextStyle st;
    st.color = Color::White();
    const TextLayout l = TextRenderer::Get().Layout("挑战<color=#8A282C>12</color>关", st, 0);
    // Two characters before the tag, two digits inside it and one after; the tags themselves add
    // no glyphs.
    ASSERT_EQ(l.glyphs.size(), 5u);
    EXPECT_EQ(l.glyphs[1].color, Color::White());
    EXPECT_EQ(l.glyphs[2].color, Color::RGBA8(0x8A, 0x28, 0x2C));
    EXPECT_EQ(l.glyphs[3].color, Color::RGBA8(0x8A, 0x28, 0x2C));
    EXPECT_EQ(l.glyphs[4].color, Color::White());
    // A malformed tag stays as text; rich text off keeps the tags.
    EXPECT_EQ(TextRenderer::Get().Layout("<color=red>x", st, 0).glyphs.size(), 12u);
    st.richText = false;
    EXPECT_EQ(TextRenderer::Get().Layout("<b>x</b>", st, 0).glyphs.size(), 8u);
}

TEST(Text, BadUtf8StillDecodes) {
    const std::u32string d = TextRenderer::Decode("a\xff\xe4\xb8");
    // Each bad byte yields its own U+FFFD: 0xFF can never start a character, 0xE4 wants two more
    // bytes but gets one, and 0xB8 is then a stray continuation.
    EXPECT_EQ(d, (std::u32string{U'a', U'\uFFFD', U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(TextRenderer::Encode(TextRenderer::Decode("关卡")), "关卡");
}

// Converting NaN, infinity or 1e30 to int is undefined in C++, so such shapes have to be dropped
// before they become pixel positions.
TEST(Painter, BrokenCoordinatesDrawNothing) {
    Surface s(10, 10, kBlack);
    Painter p(s);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    p.FillPolygon({{nan, 0}, {5, 5}, {0, 5}}, Color::White());
    p.FillPolygon({{-inf, 0}, {inf, 5}, {0, 1e30f}}, Color::White());
    p.FillRect({nan, 0, 5, 5}, Color::White());
    p.DrawImage(nullptr, {}, {0, 0, inf, 5}, Color::White(), true);
    p.DrawLine({nan, 0}, {3, 3}, Color::White());
    EXPECT_EQ(CountNot(s, kBlack, s.bounds()), 0);
}

TEST(Text, OutlineRimsTheGlyphsInItsColourAndLeavesTheFill) {
    auto& tr = TextRenderer::Get();
    ASSERT_TRUE(tr.available());
    // White text blended on black gives only greys, so this brown can come from the outline alone.
    const Rgba8 rim{90, 58, 34, 255};
    auto count = [](const Surface& s, Rgba8 c) {
        int n = 0;
        for (const Rgba8& p : s.pixels()) n += p == c;
        return n;
    };
    TextStyle st;
    st.pixelSize = 24;
    st.color = Color::White();
    Surface plain(120, 60, kBlack), rimmed(120, 60, kBlack);
    Painter pp(plain), pr(rimmed);
    tr.Draw(pp, {10, 10, 100, 40}, "金币", st);
    // The style is reused, so the plain text must be drawn before the outline is set.
    st.outlineWidth = 2;
    st.outlineColor = Color::RGBA8(rim.r, rim.g, rim.b);
    tr.Draw(pr, {10, 10, 100, 40}, "金币", st);
    EXPECT_EQ(count(plain, rim), 0);
    // The rim covers more than the letters do, and the letters' solid cores stay white.
    const int white = count(plain, Rgba8{255, 255, 255, 255});
    EXPECT_GT(count(rimmed, rim), white);
    // Multiplying before dividing keeps the integer share close: 155 white pixels ask for at least
    // 139.
    EXPECT_GE(count(rimmed, Rgba8{255, 255, 255, 255}), white * 9 / 10);
    // The rim reaches past where the plain text drew.
    EXPECT_GT(CountNot(rimmed, kBlack, rimmed.bounds()), CountNot(plain, kBlack, plain.bounds()) + white / 2);
}

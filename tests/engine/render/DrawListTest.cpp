#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/platform/GpuFrame.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {
const Rgba8 kOpaqueBlack{0, 0, 0, 255};

// Share of pixels whose largest colour difference is above `threshold`.
double ShareApart(const Surface& a, const std::vector<uint8_t>& b, int threshold) {
    if (b.size() != static_cast<size_t>(a.width()) * a.height() * 4) return 1;
    long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.at(x, y);
            const uint8_t* q = b.data() + (static_cast<size_t>(y) * a.width() + x) * 4;
            const int d = std::max({std::abs(p.r - q[0]), std::abs(p.g - q[1]), std::abs(p.b - q[2])});
            if (d > threshold) ++differ;
        }
    return static_cast<double>(differ) / (static_cast<double>(a.width()) * a.height());
}

Surface Picture() {
    Surface s(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            s.set(x, y, {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 32), 200, static_cast<uint8_t>(x < 2 ? 0 : 255)});
    return s;
}

// Each case draws on a black 240 × 240 frame.
struct Case {
    const char* name;
    std::function<void(Painter&, const Surface& picture)> draw;
};

const Case kCases[] = {
    {"clear and rectangles", [](Painter& p, const Surface&) {
         p.Clear(Color::RGBA8(20, 24, 32));
         p.FillRect({10.4f, 10.6f, 100, 60}, Color(1, 0, 0));
         p.FillRect({50, 40, 120, 120}, Color(0, 1, 0, 0.5f));
     }},
    {"clipped", [](Painter& p, const Surface& pic) {
         p.SetClip({30, 30, 100, 90});
         p.FillRect({0, 0, 240, 240}, Color(0, 0, 1));
         p.DrawImage(&pic, {}, {0, 0, 200, 200}, Color::White());
     }},
    {"convex and concave polygons", [](Painter& p, const Surface&) {
         p.FillPolygon({{20, 20}, {200, 40}, {180, 200}, {30, 160}}, Color(1, 1, 0));
         // An arrow pointing right: not convex.
         p.FillPolygon({{20, 100}, {120, 100}, {120, 60}, {220, 130}, {120, 200}, {120, 160}, {20, 160}}, Color(0, 0.6f, 1, 0.8f));
     }},
    {"pictures tinted, scaled and grey", [](Painter& p, const Surface& pic) {
         p.DrawImage(&pic, {}, {0, 0, 160, 80}, Color::White());
         p.DrawImage(&pic, {4, 0, 8, 8}, {20, 90, 200, 100}, Color(1, 0.5f, 0.2f, 0.7f));
         p.DrawImage(&pic, {}, {100, 10, 128, 64}, Color::White(), /*greyscale*/ true);
         p.DrawImage(nullptr, {}, {10, 200, 100, 30}, Color(0.9f, 0.2f, 0.2f), /*greyscale*/ true);
     }},
    {"bar and radial fills", [](Painter& p, const Surface& pic) {
         FillMask h{FillMask::Method::Horizontal, 0.4f, 1, true};
         p.DrawImage(&pic, {}, {0, 0, 240, 50}, Color::White(), false, h);
         FillMask v{FillMask::Method::Vertical, 0.7f, 0, true};
         p.DrawImage(nullptr, {}, {0, 60, 60, 170}, Color(0, 1, 1), false, v);
         FillMask r{FillMask::Method::Radial360, 0.3f, 2, true};
         p.DrawImage(&pic, {}, {70, 60, 160, 160}, Color::White(), false, r);
         FillMask r2{FillMask::Method::Radial360, 0.8f, 0, false};
         p.DrawImage(nullptr, {}, {10, 130, 100, 100}, Color(1, 0.5f, 0), false, r2);
     }},
    {"lines", [](Painter& p, const Surface&) {
         for (int i = 0; i < 12; ++i) p.DrawLine({10.0f + i * 18, 10}, {230.0f - i * 10, 230}, Color::White());
     }},
    {"text with a rim", [](Painter& p, const Surface&) {
         TextStyle s;
         s.pixelSize = 40;
         s.color = Color::White();
         s.outlineWidth = 3;
         s.outlineColor = Color(0.8f, 0.1f, 0.1f);
         TextRenderer::Get().Draw(p, {10, 10, 220, 220}, "开始游戏 <color=#40FF40>胜利</color> 12:30", s);
     }},
};

class DrawListCase : public ::testing::TestWithParam<Case> {};
}  // namespace

// The recorded list painted by the software painter gives the very pixels of drawing at once,
// and SDL's software renderer (standing in for the GPU) draws its triangles nearly alike: edges
// may fall a pixel apart, and a greyed, tinted picture greys slightly differently.
TEST_P(DrawListCase, RecordedFrameDrawsAsPaintedOnBothBackEnds) {
    const Surface picture = Picture();
    Surface direct(240, 240, kOpaqueBlack);
    {
        Painter p(direct);
        GetParam().draw(p, picture);
    }
    Surface target(240, 240, kOpaqueBlack);
    DrawList list;
    {
        DrawRecording rec(list, target);
        Painter p(target);
        GetParam().draw(p, picture);
    }
    EXPECT_FALSE(list.empty());
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) ASSERT_EQ(target.at(x, y), kOpaqueBlack) << "a recorded frame touches no pixel";

    Surface replayed(240, 240, kOpaqueBlack);
    Painter rp(replayed);
    list.Replay(rp);
    EXPECT_EQ(replayed.pixels(), direct.pixels());

    GpuFrame gpu;
    list.Tessellate(gpu);
    EXPECT_EQ(gpu.width, 240);
    const std::vector<uint8_t> sdl = RasteriseWithSdlSoftware(gpu);
    ASSERT_FALSE(sdl.empty());
    EXPECT_LT(ShareApart(direct, sdl, 40), 0.02) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Operations, DrawListCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             std::string n;
                             for (const char* c = i.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// Glyphs come from shared pages and a run of operations on one picture is one batch: a line of
// text is a single draw, and a picture drawn twice is one texture.
TEST(DrawList, BatchesByPictureAndClip) {
    const Surface picture = Picture();
    Surface target(240, 240);
    DrawList list;
    {
        DrawRecording rec(list, target);
        Painter p(target);
        TextStyle s;
        s.pixelSize = 30;
        TextRenderer::Get().Draw(p, {0, 0, 240, 60}, "一二三四五六七八", s);
        p.DrawImage(&picture, {}, {0, 100, 50, 50}, Color::White());
        p.DrawImage(&picture, {}, {60, 100, 50, 50}, Color::White());
        p.FillRect({0, 200, 10, 10}, Color::White());
        p.SetClip({0, 0, 100, 100});
        p.FillRect({0, 220, 10, 10}, Color::White());
    }
    GpuFrame gpu;
    list.Tessellate(gpu);
    ASSERT_EQ(gpu.batches.size(), 4u);  // text, the picture twice, a rectangle, the clipped one
    EXPECT_EQ(gpu.batches[0].indexCount, 8 * 6);
    EXPECT_EQ(gpu.batches[1].indexCount, 2 * 6);
    EXPECT_EQ(gpu.batches[2].texture, -1);
    EXPECT_TRUE(gpu.batches[3].clipped);
    EXPECT_FALSE(gpu.batches[2].clipped);
    EXPECT_EQ(gpu.textures.size(), 2u);  // one glyph page, one picture
    EXPECT_NE(gpu.textures[0].key, gpu.textures[1].key);
}

// A glyph page grows as new glyphs are asked for; its version tells the GPU to upload it again,
// while a picture that was not written keeps its version.
TEST(DrawList, PicturesChangeVersionOnlyWhenWritten) {
    const Surface picture = Picture();
    Surface target(100, 100);
    auto draw = [&](const char* text, GpuFrame& out) {
        DrawList list;
        {
            DrawRecording rec(list, target);
            Painter p(target);
            TextStyle s;
            s.pixelSize = 21;
            TextRenderer::Get().Draw(p, {0, 0, 100, 40}, text, s);
            p.DrawImage(&picture, {}, {0, 50, 20, 20}, Color::White());
        }
        list.Tessellate(out);
    };
    GpuFrame a, b, c;
    draw("甲乙", a);
    draw("甲乙", b);
    draw("丙丁", c);
    ASSERT_EQ(a.textures.size(), 2u);
    EXPECT_EQ(a.textures[0].version, b.textures[0].version);
    EXPECT_NE(b.textures[0].version, c.textures[0].version);
    EXPECT_EQ(a.textures[1].version, c.textures[1].version);
}

// The stage camera's fit: whatever the subject, it ends up across the width (or inside the height
// band when that is tighter) of a camera at the rig's angle, never outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "island/StageFraming.h"

namespace {

using engine::Quat;
using engine::Vec3;

struct Shot {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;  // screen fractions: x -1..1, y 0 (top)..1
};

Shot Project(const std::vector<Vec3>& pts, Vec3 cam, Quat rot, float fov, float aspect) {
    const Vec3 r = rot * Vec3::Right(), u = rot * Vec3::Up(), f = rot * Vec3::Forward();
    const float tanV = std::tan(0.5f * fov * 3.14159265f / 180.0f);
    Shot s;
    for (Vec3 p : pts) {
        const Vec3 d = p - cam;
        const float z = Vec3::Dot(d, f);
        const float x = Vec3::Dot(d, r) / (z * tanV * aspect), y = 0.5f - 0.5f * Vec3::Dot(d, u) / (z * tanV);
        s.x0 = std::min(s.x0, x); s.x1 = std::max(s.x1, x);
        s.y0 = std::min(s.y0, y); s.y1 = std::max(s.y1, y);
    }
    return s;
}

// A narrow band of cells running up the screen (away from the camera).
std::vector<Vec3> Column(float length) {
    std::vector<Vec3> out;
    for (float t = 0; t <= length; t += 2)
        for (float s = -1; s <= 1; s += 2) out.push_back(Vec3{-t + s, 0, -t - s});
    return out;
}

std::vector<Vec3> Grid(float w, float d, Vec3 at) {
    std::vector<Vec3> out;
    for (float x = 0; x <= w; x += 2)
        for (float z = 0; z <= d; z += 2) out.push_back(at + Vec3{x, 0, z});
    return out;
}

TEST(StageFramingTest, TheSubjectFillsTheWidthOrTheBandAndNeverLeavesIt) {
    const Quat rot = Quat::LookRotation(Vec3{-1, -1.3f, -1});  // from the +x/+z side, looking down
    constexpr float kFov = 36, kAspect = 540.0f / 960.0f, kMargin = 0.04f, kTop = 0.12f, kBottom = 0.96f;
    struct Case { std::vector<Vec3> pts; float minWidth; bool widthBound; };
    const Case cases[] = {
        {Grid(24, 4, {5, 0, -3}), 0, true},      // a long strip: the width decides
        {Grid(2, 2, {0, 0, 0}), 10, true},       // a small cluster: kept at least 10 wide
        {Column(40), 0, false},                  // a column up the screen: the height band decides
    };
    for (const Case& c : cases) {
        const Vec3 cam = StageFraming::FitPosition(c.pts, rot, kFov, kAspect, kMargin, kTop, kBottom, c.minWidth);
        const Shot s = Project(c.pts, cam, rot, kFov, kAspect);
        const float edge = 1 - 2 * kMargin;
        EXPECT_GE(s.x0, -edge - 1e-3f);
        EXPECT_LE(s.x1, edge + 1e-3f);
        // Centred across, give or take the perspective: the near side looks a little wider.
        EXPECT_NEAR(s.x0 + s.x1, 0, 0.2f);
        EXPECT_GE(s.y0, kTop - 0.02f);
        EXPECT_LE(s.y1, kBottom + 0.02f);
        if (c.widthBound && c.minWidth == 0) EXPECT_GT(s.x1 - s.x0, 2 * edge * 0.85f);
        if (c.minWidth > 0) EXPECT_LT(s.x1 - s.x0, 2 * edge * 0.5f);  // the small cluster is not blown up
        if (!c.widthBound) EXPECT_GT(s.y1 - s.y0, (kBottom - kTop) * 0.3f);  // kept in the band, not lost in it
    }
}

}  // namespace

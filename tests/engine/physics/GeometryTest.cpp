/*
 * Checks ray casts and overlap tests on single boxes and spheres, without a world or game objects,
 * against distances worked out by hand. Many checks come in pairs just inside and just outside a
 * limit, so a small error in the geometry flips one of them. A ray cast gives an optional hit,
 * which is tested before its distance and normal are read.
 */
#include "engine/physics/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The last value is half the size: the box runs from -1 to 1 on each axis, so a ray from x = -5
// meets it after 4.
const OrientedBox kUnitBox{{0, 0, 0}, Quat::Identity(), {1, 1, 1}};

TEST(Geometry, RayAgainstBoxFromEachSide) {
    struct Case { Vec3 origin, dir; float distance; Vec3 normal; };
    // The second direction has length 2 and the distance is still 4, so distances are in world
    // units, not in multiples of the direction.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, 4, {-1, 0, 0}},
        {{5, 0.5f, 0}, {-2, 0, 0}, 4, {1, 0, 0}},
        {{0, 10, 0}, {0, -1, 0}, 9, {0, 1, 0}},
        {{0.2f, 0, -3}, {0, 0, 1}, 2, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        auto hit = Raycast({c.origin, c.dir}, kUnitBox, 100);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_TRUE(NearlyEqual(hit->normal, c.normal));
        EXPECT_FALSE(hit->startedInside);
    }
    EXPECT_FALSE(Raycast({{-5, 0, 0}, {-1, 0, 0}}, kUnitBox, 100));  // pointing away
    EXPECT_FALSE(Raycast({{-5, 2, 0}, {1, 0, 0}}, kUnitBox, 100));   // passing above
    EXPECT_FALSE(Raycast({{-5, 0, 0}, {1, 0, 0}}, kUnitBox, 3.9f));  // too short
    EXPECT_FALSE(Raycast({{-5, 0, 0}, {0, 0, 0}}, kUnitBox, 100));   // no direction
    // A ray that starts inside reports distance 0, not the way to the face where it leaves.
    auto inside = Raycast({{0.5f, 0, 0}, {0, -1, 0}}, kUnitBox, 100);
    ASSERT_TRUE(inside.has_value());
    EXPECT_TRUE(inside->startedInside);
    EXPECT_FLOAT_EQ(inside->distance, 0);
}

TEST(Geometry, RayAgainstRotatedBox) {
    // A 45-degree turn about y puts a corner at x = sqrt(2).
    const OrientedBox box{{0, 0, 0}, Quat::Euler(0, 45, 0), {1, 1, 1}};
    auto hit = Raycast({{-5, 0, 0}, {1, 0, 0}}, box, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.0f), 1e-3f);
    // Seen along x, the turned box reaches sqrt(2), about 1.414, to each side: 1.5 misses and 1.3
    // hits.
    EXPECT_FALSE(Raycast({{-5, 0, 1.5f}, {1, 0, 0}}, box, 100));
    EXPECT_TRUE(Raycast({{-5, 0, 1.3f}, {1, 0, 0}}, box, 100));
}

TEST(Geometry, RayAgainstSphere) {
    const Sphere s{{0, 0, 10}, 2};
    auto hit = Raycast({{0, 0, 0}, {0, 0, 1}}, s, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 8, 1e-4f);
    EXPECT_TRUE(NearlyEqual(hit->normal, {0, 0, -1}));
    EXPECT_FALSE(Raycast({{0, 2.1f, 0}, {0, 0, 1}}, s, 100));
    EXPECT_FALSE(Raycast({{0, 0, 20}, {0, 0, 1}}, s, 100));
    EXPECT_FALSE(Raycast({{0, 0, 0}, {0, 0, 1}}, s, 7.5f));
    // The origin is 1 from the centre, within the radius of 2.
    EXPECT_TRUE(Raycast({{0, 0, 9}, {0, 0, 1}}, s, 1)->startedInside);
}

TEST(Geometry, Overlaps) {
    const OrientedBox a{{0, 0, 0}, Quat::Identity(), {1, 1, 1}};
    EXPECT_TRUE(Overlaps(a, OrientedBox{{1.9f, 0, 0}, Quat::Identity(), {1, 1, 1}}));
    EXPECT_FALSE(Overlaps(a, OrientedBox{{2.1f, 0, 0}, Quat::Identity(), {1, 1, 1}}));
    // Turned 45 degrees, the second box reaches sqrt(2) towards the first.
    EXPECT_TRUE(Overlaps(a, OrientedBox{{2.3f, 0, 0}, Quat::Euler(0, 45, 0), {1, 1, 1}}));
    // The limit is 1 + 1.414 = 2.414, which lies between 2.3 and 2.5.
    EXPECT_FALSE(Overlaps(a, OrientedBox{{2.5f, 0, 0}, Quat::Euler(0, 45, 0), {1, 1, 1}}));
    EXPECT_TRUE(Overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{1.9f, 0, 0}, 1}));
    EXPECT_FALSE(Overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{2.1f, 0, 0}, 1}));
    // The nearest point of the box is (1,0,0), 0.5 from the centre. In the next check it is the
    // edge point (1,1,0), and sqrt(0.5), about 0.707, exceeds the radius of 0.6 although the gap
    // on each axis is only 0.5.
    EXPECT_TRUE(Overlaps(a, Sphere{{1.5f, 0, 0}, 0.6f}));
    EXPECT_FALSE(Overlaps(a, Sphere{{1.5f, 1.5f, 0}, 0.6f}));  // near the edge, not touching
    EXPECT_TRUE(Overlaps(Sphere{{0, 0, 0}, 0.1f}, a));         // fully inside
}

}  // namespace
}  // namespace engine

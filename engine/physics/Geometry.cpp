/*
 * Answers ray and overlap questions for oriented boxes and spheres. Point and ray tests on a box
 * first undo its rotation, which turns the box into three plain ranges around zero, and then
 * rotate the result back into world space. Ray directions are normalised here, so hit distances
 * are world lengths. Overlap tests count touching shapes as overlapping. Box half extents must not
 * be negative.
 */
#include "engine/physics/Geometry.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

float Comp(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
Vec3 Axis(int i) { return i == 0 ? Vec3::Right() : i == 1 ? Vec3::Up() : Vec3::Forward(); }

}  // namespace

bool OrientedBox::Contains(Vec3 p) const {
    const Vec3 l = rotation.Inverse() * (p - center);
    return std::fabs(l.x) <= halfExtents.x && std::fabs(l.y) <= halfExtents.y && std::fabs(l.z) <= halfExtents.z;
}

Vec3 OrientedBox::ClosestPoint(Vec3 p) const {
    Vec3 l = rotation.Inverse() * (p - center);
    // A point inside the box is left as it is, so its distance to the box is zero up to rounding.
    // With half extent 1, a local 3 becomes 1.
    l = {std::clamp(l.x, -halfExtents.x, halfExtents.x), std::clamp(l.y, -halfExtents.y, halfExtents.y),
         std::clamp(l.z, -halfExtents.z, halfExtents.z)};
    return center + rotation * l;
}

std::optional<RayHit> Raycast(const Ray& ray, const OrientedBox& box, float maxDistance) {
    const Vec3 dir = ray.direction.Normalized();
    // The negated comparison also rejects a NaN distance, which a plain "less than zero" test
    // would let through.
    if (dir.SqrLength() == 0 || !(maxDistance >= 0)) return std::nullopt;
    const Quat inv = box.rotation.Inverse();
    const Vec3 o = inv * (ray.origin - box.center);
    const Vec3 d = inv * dir;
    // The stretch of the ray that lies within every pair of faces handled so far. Each axis can
    // only shorten it, and once it is empty the ray misses.
    float tMin = 0, tMax = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float oi = Comp(o, i), di = Comp(d, i), h = Comp(box.halfExtents, i);
        if (oi < -h || oi > h) inside = false;
        // A ray parallel to these faces never crosses them, so its origin alone decides; this also
        // avoids dividing by almost zero.
        if (std::fabs(di) < 1e-8f) {
            if (oi < -h || oi > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - oi) / di, t2 = (h - oi) / di;
        float sign = -1;
        // t1 starts as the crossing of the negative face. From 5 heading to -1 with half extent 1,
        // the crossings are 6 and 4; the swap makes 4 the entry, on the positive face.
        if (t1 > t2) { std::swap(t1, t2); sign = 1; }
        // The ray is in the box only after entering the last range, so the latest entry gives both
        // the distance and the face of the normal.
        if (t1 > tMin) { tMin = t1; enterAxis = i; enterSign = sign; }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    RayHit hit;
    if (inside) {
        hit.startedInside = true;
        hit.distance = 0;
        hit.point = ray.origin;
        hit.normal = -dir;
        return hit;
    }
    hit.distance = tMin;
    hit.point = ray.origin + dir * tMin;
    // If no entry lay beyond distance 0 there is no face to name, and the normal points back along
    // the ray.
    hit.normal = enterAxis >= 0 ? box.rotation * (Axis(enterAxis) * enterSign) : -dir;
    return hit;
}

std::optional<RayHit> Raycast(const Ray& ray, const Sphere& sphere, float maxDistance) {
    const Vec3 dir = ray.direction.Normalized();
    if (dir.SqrLength() == 0 || !(maxDistance >= 0)) return std::nullopt;
    const Vec3 m = ray.origin - sphere.center;
    const float c = m.SqrLength() - sphere.radius * sphere.radius;
    if (c <= 0) {
        RayHit hit;
        hit.startedInside = true;
        hit.point = ray.origin;
        hit.normal = -dir;
        return hit;
    }
    // Half the linear term of t*t + 2bt + c = 0. Starting 5 before the centre of a unit sphere, b
    // is -5, c is 24, disc is 1 and the near root is 4.
    const float b = Vec3::Dot(m, dir);
    if (b > 0) return std::nullopt;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    RayHit hit;
    hit.distance = std::max(0.0f, t);
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = (hit.point - sphere.center).Normalized();
    return hit;
}

bool Overlaps(const Sphere& a, const Sphere& b) {
    const float r = a.radius + b.radius;
    // Comparing squares avoids a root: radii 1 and 2 with centres 3 apart give 9 <= 9, a touch.
    return (a.center - b.center).SqrLength() <= r * r;
}

bool Overlaps(const OrientedBox& a, const Sphere& b) {
    return (a.ClosestPoint(b.center) - b.center).SqrLength() <= b.radius * b.radius;
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: three face normals of each box and their nine cross products.
    const Vec3 ax[3] = {a.rotation * Axis(0), a.rotation * Axis(1), a.rotation * Axis(2)};
    const Vec3 bx[3] = {b.rotation * Axis(0), b.rotation * Axis(1), b.rotation * Axis(2)};
    const Vec3 d = b.center - a.center;
    // Compares the centres' distance along the axis with both boxes' reach along it. Both sides
    // scale with the axis length, so cross products need no normalising.
    auto separated = [&](Vec3 axis) {
        if (axis.SqrLength() < 1e-10f) return false;  // parallel edges: covered by face axes
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += Comp(a.halfExtents, i) * std::fabs(Vec3::Dot(ax[i], axis));
            rb += Comp(b.halfExtents, i) * std::fabs(Vec3::Dot(bx[i], axis));
        }
        return std::fabs(Vec3::Dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ax[i]) || separated(bx[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vec3::Cross(ax[i], bx[j]))) return false;
    // Two convex boxes with no separating axis must overlap.
    return true;
}

}  // namespace engine

#pragma once
// Intersection maths for the physics queries: rays against oriented boxes and spheres, and overlap
// tests between them. Pure functions on world-space shapes; colliders build these shapes.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // need not be normalised; distances are in units of |direction| = 1
};

// A box with a centre, a rotation and half extents along its own axes.
struct OrientedBox {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    bool Contains(Vec3 p) const;
    Vec3 ClosestPoint(Vec3 p) const;
};

struct Sphere {
    Vec3 center;
    float radius = 0;
    bool Contains(Vec3 p) const { return (p - center).SqrLength() <= radius * radius; }
};

struct RayHit {
    float distance = 0;  // along the normalised ray
    Vec3 point;
    Vec3 normal;
    bool startedInside = false;
};

// The first crossing of the ray with the shape within [0, maxDistance]. A ray that starts inside
// reports a hit at distance 0 with startedInside set.
std::optional<RayHit> Raycast(const Ray& ray, const OrientedBox& box, float maxDistance);
std::optional<RayHit> Raycast(const Ray& ray, const Sphere& sphere, float maxDistance);

bool Overlaps(const OrientedBox& a, const OrientedBox& b);
bool Overlaps(const Sphere& a, const Sphere& b);
bool Overlaps(const OrientedBox& a, const Sphere& b);
inline bool Overlaps(const Sphere& a, const OrientedBox& b) { return Overlaps(b, a); }

}  // namespace engine

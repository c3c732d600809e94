/*
 * Gives box and sphere components their world-space shapes and answers ray and overlap queries
 * with them. Enabling a collider registers it with its world's PhysicsSystem, and disabling takes
 * it out. Each query derives the shape from the current transform; boxes keep theirs cached until
 * an input changes, spheres compute it anew. The intersection math itself is left to the engine's
 * free Raycast and Overlaps functions.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

QF_REGISTER_COMPONENT(BoxCollider);
QF_REGISTER_COMPONENT(SphereCollider);

namespace {
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

int Collider::layer() const { return gameObject().layer(); }

void Collider::Deserialize(FieldReader& reader) {
    reader("center", center);
    reader("isTrigger", isTrigger);
}

void Collider::OnEnable() { PhysicsSystem::Of(gameObject().world()).Register(*this); }

void Collider::OnDisable() {
    // The system is looked up and may be null, in which case there is nothing to leave.
    if (auto* sys = gameObject().world().GetSystem<PhysicsSystem>()) sys->Unregister(*this);
}

const OrientedBox& BoxCollider::Fresh() const {
    const Transform& t = transform();
    // Center and size are public fields that change without notice, so they are compared with the
    // copies taken at the last rebuild.
    if (boxKnown_ && center == boxCenter_ && size == boxSize_ && t.UnchangedSince(boxAt_)) return box_;
    box_ = {t.TransformPoint(center), t.rotation(), Vec3::Scale(Abs(size), Abs(t.lossyScale())) * 0.5f};
    boundsExtent_ = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        Vec3 axis{0, 0, 0};
        (i == 0 ? axis.x : i == 1 ? axis.y : axis.z) = 1;
        const Vec3 a = box_.rotation * axis;
        const float h = i == 0 ? box_.halfExtents.x : i == 1 ? box_.halfExtents.y : box_.halfExtents.z;
        // Sums each rotated axis's absolute reach: half extents (2, 1, 1) turned 90 degrees about
        // y give bounds (1, 1, 2).
        boundsExtent_ = boundsExtent_ + Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)} * h;
    }
    boxCenter_ = center;
    boxSize_ = size;
    boxAt_ = Transform::lastChange();
    boxKnown_ = true;
    return box_;
}

OrientedBox BoxCollider::WorldBox() const { return Fresh(); }

void BoxCollider::WorldBounds(Vec3& centerOut, Vec3& halfExtentOut) const {
    // Fresh() must run first, as it also refreshes boundsExtent_.
    centerOut = Fresh().center;
    halfExtentOut = boundsExtent_;
}

std::optional<RayHit> BoxCollider::Cast(const Ray& ray, float maxDistance) const {
    return engine::Raycast(ray, WorldBox(), maxDistance);
}

bool BoxCollider::Overlaps(const Collider& other) const {
    if (other.kind() == Kind::Box) return engine::Overlaps(Fresh(), static_cast<const BoxCollider&>(other).Fresh());
    // Anything not a Box is cast to a sphere, so a new Kind needs its own branch here and in
    // SphereCollider.
    return engine::Overlaps(Fresh(), static_cast<const SphereCollider&>(other).WorldSphere());
}

void BoxCollider::Deserialize(FieldReader& reader) {
    Collider::Deserialize(reader);
    reader("size", size);
}

Sphere SphereCollider::WorldSphere() const {
    const Transform& t = transform();
    const Vec3 s = Abs(t.lossyScale());
    // The largest axis scale wins, keeping it a sphere: radius 0.5 at scale (1, -4, 2) gives 2.
    return {t.TransformPoint(center), std::fabs(radius) * std::max({s.x, s.y, s.z})};
}

std::optional<RayHit> SphereCollider::Cast(const Ray& ray, float maxDistance) const {
    return engine::Raycast(ray, WorldSphere(), maxDistance);
}

bool SphereCollider::Overlaps(const Collider& other) const {
    if (other.kind() == Kind::Box) return engine::Overlaps(static_cast<const BoxCollider&>(other).Fresh(), WorldSphere());
    return engine::Overlaps(WorldSphere(), static_cast<const SphereCollider&>(other).WorldSphere());
}

void SphereCollider::Deserialize(FieldReader& reader) {
    Collider::Deserialize(reader);
    reader("radius", radius);
}

}  // namespace engine

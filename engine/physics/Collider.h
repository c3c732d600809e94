#pragma once
// Colliders give scene objects a shape for ray casts and overlap callbacks. There is no rigid-body
// simulation: shapes follow their transforms and are only queried. A pair of colliders of which
// at least one is a trigger sends OnTriggerEnter / OnTriggerExit to the components of both objects
// when they start and stop overlapping (also when one of them is disabled or destroyed).
// Template settings: "center" [x, y, z], "isTrigger"; boxes "size", spheres "radius".
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Collider : public Component {
public:
    Vec3 center{};  // in the object's local space
    bool isTrigger = false;

    int layer() const;
    // Which shape it is, known without a cast in the contact pass that asks every frame.
    enum class Kind : uint8_t { Box, Sphere };
    Kind kind() const { return kind_; }
    virtual std::optional<RayHit> Cast(const Ray& ray, float maxDistance) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;
    void Deserialize(FieldReader& reader) override;

protected:
    explicit Collider(Kind kind) : kind_(kind) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    bool registered_ = false;
    Kind kind_;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vec3 size{1, 1, 1};
    // Kept until the transform (or one above it), `center` or `size` changes.
    OrientedBox WorldBox() const;
    // The axis-aligned bounds of that box (centre, half extents), kept with it.
    void WorldBounds(Vec3& center, Vec3& halfExtent) const;
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(const Collider& other) const override;
    void Deserialize(FieldReader& reader) override;

private:
    friend class SphereCollider;
    const OrientedBox& Fresh() const;
    mutable OrientedBox box_{};
    mutable Vec3 boundsExtent_{};
    mutable Vec3 boxCenter_{}, boxSize_{};
    mutable uint64_t boxAt_ = 0;
    mutable bool boxKnown_ = false;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius = 0.5f;
    Sphere WorldSphere() const;
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(const Collider& other) const override;
    void Deserialize(FieldReader& reader) override;
};

}  // namespace engine

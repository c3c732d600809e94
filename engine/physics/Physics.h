#pragma once
// Physics queries against the enabled colliders of a world, and the overlap tracking behind
// trigger callbacks (checked once a frame, after LateUpdate, when everything has moved).
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

struct QueryOptions {
    // A ray that starts inside a collider does not report it (like a ray cast against faces);
    // the puzzle's downward casts from a block's own cells rely on this.
    bool ignoreStartInside = true;
    bool hitTriggers = true;
};

class PhysicsSystem final : public System {
public:
    static PhysicsSystem& Of(World& world);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = Layers::kDefaultRaycast, QueryOptions options = {}) const;
    // Every hit, nearest first (equal distances: in the order the colliders were enabled).
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = Layers::kDefaultRaycast, QueryOptions options = {}) const;
    // Colliders overlapping a sphere.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = Layers::kAll) const;

    void Register(Collider& c);
    void Unregister(Collider& c);
    size_t colliderCount() const;

    // The contact pass sweeps bounds along x before the exact shape tests. Off, it tests every
    // trigger against every collider: the plain pass the sweep must agree with, kept for checking.
    void setBroadPhase(bool on) { broadPhase_ = on; }
    bool broadPhase() const { return broadPhase_; }

    void Run(FramePhase phase, World& world) override;
    void Shutdown(World& world) override;

    // A collider's bounds, taken once a pass (a box keeps its own until its transform moves);
    // the exact tests ask the colliders, whose world shapes are kept the same way.
    struct LiveShape {
        Collider* c;
        size_t slot;
        bool trigger;
        bool swept;  // false: bounds unusable (not finite), tested against all
        Vec3 lo, hi;
    };

private:
    // Every hit the query accepts, in collider order.
    std::vector<RaycastHit> Hits(const Ray& ray, float maxDistance, uint32_t layerMask, QueryOptions options) const;
    struct Contact { Ref<Collider> a, b; uint64_t ida, idb; bool seen; };
    void UpdateContacts();
    static void Send(Collider& to, Collider& other, bool enter);

    std::vector<Ref<Collider>> colliders_;
    std::vector<const Collider*> addresses_;  // colliders_' objects, only to find one by identity
    std::vector<Contact> contacts_;

    bool broadPhase_ = true;
};

// The current world's queries, for brevity at call sites.
struct Physics {
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             uint32_t layerMask = Layers::kDefaultRaycast, QueryOptions options = {});
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              uint32_t layerMask = Layers::kDefaultRaycast, QueryOptions options = {});
};

}  // namespace engine

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Of(World& world) { return world.GetOrAddSystem<PhysicsSystem>(); }

void PhysicsSystem::Register(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    colliders_.emplace_back(&c);
    addresses_.push_back(&c);
}

void PhysicsSystem::Unregister(Collider& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    // Found by address, not through the references: a scene tear-down unregisters every collider,
    // and locking each reference for each of them grew with the square of the scene.
    for (size_t i = addresses_.size(); i-- > 0;)
        if (addresses_[i] == &c) {
            colliders_.erase(colliders_.begin() + static_cast<std::ptrdiff_t>(i));
            addresses_.erase(addresses_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    // The one that stays hears that the other left, while the leaving collider can still be named.
    std::vector<Ref<Collider>> others;
    std::erase_if(contacts_, [&](const Contact& k) {
        if (k.a.get() == &c) others.push_back(k.b);
        else if (k.b.get() == &c) others.push_back(k.a);
        else return false;
        return true;
    });
    for (auto& o : others)
        if (o && o->isActiveAndEnabled()) Send(*o, c, false);
}

size_t PhysicsSystem::colliderCount() const {
    return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(), [](const Ref<Collider>& r) {
        return r && r->isActiveAndEnabled();
    }));
}

std::vector<RaycastHit> PhysicsSystem::Hits(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryOptions options) const {
    std::vector<RaycastHit> hits;
    if (!(maxDistance >= 0)) return hits;
    for (const auto& ref : colliders_) {
        Collider* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!Layers::InMask(c->layer(), layerMask)) continue;
        if (c->isTrigger && !options.hitTriggers) continue;
        auto hit = c->Cast(ray, maxDistance);
        if (!hit || (hit->startedInside && options.ignoreStartInside)) continue;
        hits.push_back({ref, hit->point, hit->normal, hit->distance});
    }
    return hits;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                  QueryOptions options) const {
    auto hits = Hits(ray, maxDistance, layerMask, options);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryOptions options) const {
    // The first of the nearest, as the all-hits query would order them.
    std::optional<RaycastHit> best;
    for (auto& hit : Hits(ray, maxDistance, layerMask, options))
        if (!best || hit.distance < best->distance) best = std::move(hit);
    return best;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) const {
    std::vector<Collider*> out;
    for (const auto& ref : colliders_) {
        Collider* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !Layers::InMask(c->layer(), layerMask)) continue;
        bool hit = false;
        if (c->kind() == Collider::Kind::Box) hit = Overlaps(static_cast<BoxCollider*>(c)->WorldBox(), Sphere{center, radius});
        else hit = Overlaps(static_cast<SphereCollider*>(c)->WorldSphere(), Sphere{center, radius});
        if (hit) out.push_back(c);
    }
    return out;
}

void PhysicsSystem::Send(Collider& to, Collider& other, bool enter) {
    const auto components = to.gameObject().components();  // receivers may add or remove some
    for (const auto& c : components) {
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (enter) c->OnTriggerEnter(other);
        else c->OnTriggerExit(other);
        if (other.isDestroyed() || to.isDestroyed()) return;
    }
}

namespace {

using LiveShape = PhysicsSystem::LiveShape;

LiveShape Shape(Collider* c, size_t slot) {
    LiveShape s{c, slot, c->isTrigger, false, {}, {}};
    Vec3 center{0, 0, 0}, ext{0, 0, 0};
    if (c->kind() == Collider::Kind::Box) {
        static_cast<BoxCollider*>(c)->WorldBounds(center, ext);
    } else {
        const Sphere sphere = static_cast<SphereCollider*>(c)->WorldSphere();
        center = sphere.center;
        ext = {sphere.radius, sphere.radius, sphere.radius};
    }
    // Padded so rounding in the exact tests can never find an overlap the bounds ruled out.
    auto pad = [](float c, float e) { return e + 1e-4f * (std::fabs(c) + std::fabs(e)) + 1e-4f; };
    ext = {pad(center.x, ext.x), pad(center.y, ext.y), pad(center.z, ext.z)};
    s.lo = center - ext;
    s.hi = center + ext;
    s.swept = std::isfinite(s.lo.x) && std::isfinite(s.lo.y) && std::isfinite(s.lo.z) && std::isfinite(s.hi.x) &&
              std::isfinite(s.hi.y) && std::isfinite(s.hi.z) && ext.x >= 0 && ext.y >= 0 && ext.z >= 0;
    return s;
}

bool ShapesOverlap(const LiveShape& a, const LiveShape& b) { return a.c->Overlaps(*b.c); }

bool BoundsMeet(const LiveShape& a, const LiveShape& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z &&
           b.lo.z <= a.hi.z;
}

}  // namespace

void PhysicsSystem::UpdateContacts() {
    for (auto& k : contacts_) k.seen = false;
    std::vector<Collider*> enabled;
    enabled.reserve(colliders_.size());
    size_t triggerCount = 0, kept = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        // The reference is only asked whether its collider lives (locking it for each collider
        // each frame cost more than the rest of an idle pass); the address is the same object.
        Collider* c = colliders_[i].weak().expired() ? nullptr : const_cast<Collider*>(addresses_[i]);
        if (!c || c->isDestroyed()) continue;  // gone: dropped from the list here
        if (c->isActiveAndEnabled()) {
            enabled.push_back(c);
            triggerCount += c->isTrigger;
        }
        if (kept != i) {
            colliders_[kept] = std::move(colliders_[i]);
            addresses_[kept] = addresses_[i];
        }
        ++kept;
    }
    colliders_.resize(kept);
    addresses_.resize(kept);
    if (triggerCount == 0 && contacts_.empty()) return;
    std::vector<LiveShape> live;
    live.reserve(enabled.size());
    for (size_t i = 0; i < enabled.size(); ++i) live.push_back(Shape(enabled[i], i));

    std::unordered_map<uint64_t, std::vector<size_t>> known;  // by the smaller id: contacts_ slots
    for (size_t k = 0; k < contacts_.size(); ++k) known[contacts_[k].ida].push_back(k);
    std::vector<Contact> entered;
    // Only pairs with a trigger report anything. `ai` is the side the plain pass would ask: the
    // trigger, or of two triggers the earlier one.
    auto consider = [&](size_t i, size_t j) {
        const LiveShape& x = live[i];
        const LiveShape& y = live[j];
        if (!x.trigger && !y.trigger) return;
        const bool xAsks = x.trigger && (!y.trigger || i < j);
        const LiveShape& a = xAsks ? x : y;
        const LiveShape& b = xAsks ? y : x;
        if (&a.c->gameObject() == &b.c->gameObject()) return;
        if (!(broadPhase_ ? ShapesOverlap(a, b) : a.c->Overlaps(*b.c))) return;
        Collider* first = a.slot < b.slot ? a.c : b.c;
        Collider* second = a.slot < b.slot ? b.c : a.c;
        const uint64_t ida = std::min(a.c->instanceId(), b.c->instanceId());
        const uint64_t idb = std::max(a.c->instanceId(), b.c->instanceId());
        if (auto it = known.find(ida); it != known.end())
            for (size_t k : it->second)
                if (contacts_[k].idb == idb) {
                    contacts_[k].seen = true;
                    return;
                }
        entered.push_back({Ref<Collider>(first), Ref<Collider>(second), ida, idb, true});
    };
    if (!broadPhase_) {
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j) consider(i, j);
    } else {
        // Sort and sweep on x; a collider without usable bounds meets everyone.
        std::vector<size_t> order, unbounded;
        order.reserve(live.size());
        for (size_t i = 0; i < live.size(); ++i) (live[i].swept ? order : unbounded).push_back(i);
        std::sort(order.begin(), order.end(), [&](size_t p, size_t q) { return live[p].lo.x < live[q].lo.x; });
        // Solid colliders are only ever paired with triggers, so they wait in their own list,
        // walked (and cleared of those left behind) only when a trigger comes along.
        std::vector<size_t> openTriggers, openSolids;
        auto meet = [&](std::vector<size_t>& open, size_t i) {
            size_t kept = 0;
            for (size_t o : open) {
                if (live[o].hi.x < live[i].lo.x) continue;  // ends before anything still to come
                open[kept++] = o;
                if (BoundsMeet(live[o], live[i])) consider(o, i);
            }
            open.resize(kept);
        };
        for (size_t i : order) {
            meet(openTriggers, i);
            if (live[i].trigger) meet(openSolids, i);
            (live[i].trigger ? openTriggers : openSolids).push_back(i);
        }
        for (size_t n = 0; n < unbounded.size(); ++n) {
            for (size_t i = 0; i < live.size(); ++i) {
                if (i == unbounded[n]) continue;
                // Two unbounded ones meet once, from the earlier in the list.
                if (!live[i].swept && std::find(unbounded.begin(), unbounded.begin() + n, i) != unbounded.begin() + n)
                    continue;
                consider(unbounded[n], i);
            }
        }
    }
    // Enters in a fixed order (by the colliders' ids), whatever order the loop found them in.
    std::stable_sort(entered.begin(), entered.end(), [](const Contact& x, const Contact& y) {
        return std::pair(x.ida, x.idb) < std::pair(y.ida, y.idb);
    });
    // Exits first (including pairs whose collider went away), then enters, each in a fixed order.
    std::vector<Contact> exited;
    std::erase_if(contacts_, [&](const Contact& k) {
        if (k.seen && k.a && k.b && k.a->isActiveAndEnabled() && k.b->isActiveAndEnabled()) return false;
        exited.push_back(k);
        return true;
    });
    for (auto& k : exited) {
        if (k.a && k.b) Send(*k.a, *k.b, false);
        if (k.a && k.b) Send(*k.b, *k.a, false);
    }
    for (auto& k : entered) {
        contacts_.push_back(k);
        if (k.a && k.b) Send(*k.a, *k.b, true);
        if (k.a && k.b) Send(*k.b, *k.a, true);
    }
}

void PhysicsSystem::Run(FramePhase phase, World& world) {
    if (phase == FramePhase::LateUpdate) UpdateContacts();
}

void PhysicsSystem::Shutdown(World& world) {
    colliders_.clear();
    addresses_.clear();
    contacts_.clear();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryOptions options) {
    return PhysicsSystem::Of(World::Current()).Raycast(ray, maxDistance, layerMask, options);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryOptions options) {
    return PhysicsSystem::Of(World::Current()).RaycastAll(ray, maxDistance, layerMask, options);
}

}  // namespace engine

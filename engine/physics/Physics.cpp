#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Of(World& world) { return world.GetOrAddSystem<PhysicsSystem>(); }

void PhysicsSystem::Register(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    colliders_.emplace_back(&c);
}

void PhysicsSystem::Unregister(Collider& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    std::erase_if(colliders_, [&](const Ref<Collider>& r) { return r.get() == &c || !r; });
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
        if (auto* b = dynamic_cast<BoxCollider*>(c)) hit = Overlaps(b->WorldBox(), Sphere{center, radius});
        else if (auto* s = dynamic_cast<SphereCollider*>(c)) hit = Overlaps(s->WorldSphere(), Sphere{center, radius});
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

void PhysicsSystem::UpdateContacts() {
    std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
    for (auto& k : contacts_) k.seen = false;
    // Only pairs with a trigger report anything: test each trigger against every other collider.
    struct Live { Collider* c; size_t slot; };
    std::vector<Live> live;
    std::vector<size_t> triggers;
    live.reserve(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (Collider* c = colliders_[i].get(); c && c->isActiveAndEnabled()) {
            if (c->isTrigger) triggers.push_back(live.size());
            live.push_back({c, i});
        }
    std::vector<Contact> entered;
    for (size_t ti : triggers) {
        Collider* a = live[ti].c;
        for (size_t j = 0; j < live.size(); ++j) {
            Collider* b = live[j].c;
            // A trigger pair is looked at once, from the earlier of the two.
            if (j == ti || (b->isTrigger && j < ti)) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!a->Overlaps(*b)) continue;
            const bool aFirst = live[ti].slot < live[j].slot;
            Collider* first = aFirst ? a : b;
            Collider* second = aFirst ? b : a;
            const uint64_t ida = std::min(a->instanceId(), b->instanceId());
            const uint64_t idb = std::max(a->instanceId(), b->instanceId());
            auto it = std::find_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& k) { return k.ida == ida && k.idb == idb; });
            if (it != contacts_.end()) it->seen = true;
            else entered.push_back({Ref<Collider>(first), Ref<Collider>(second), ida, idb, true});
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

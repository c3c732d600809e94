#include "combat/AttackMoments.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "combat/SolderControllerBase.h"
#include "combat/SoldierStates.h"
#include "engine/core/Delegate.h"
#include "framework/core/SafeCall.h"
#include "framework/events/EventCenter.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {

struct Filing {
    uint64_t order;  // filing order across numbers, so states that change number keep their place
    const AttackingState* state;
    const SolderControllerBase* unit;  // compared, never followed
    engine::Delegate<void(int)> call;
};

struct Moments {
    std::unordered_map<int, std::vector<Filing>> byUid;
    std::unordered_map<const AttackingState*, int> uidOf;
    uint64_t nextOrder = 0;
    bool subscribed = false;
    engine::Delegate<void(int)> listener = engine::Delegate<void(int)>::Anonymous([](int uid) { Publish(uid); });

    static void Publish(int uid);
};

// Set when the index is torn down at exit: units of a world that outlives it (the fallback world
// is a static too) withdraw into nothing rather than into a destroyed map.
constinit bool tornDown = false;

struct Torn {
    ~Torn() { tornDown = true; }
};

Moments& Get() {
    static Moments m;
    static Torn torn;  // made after m, so gone before it
    return m;
}

void Moments::Publish(int uid) {
    if (tornDown) return;
    Moments& m = Get();
    auto found = m.byUid.find(uid);
    if (found == m.byUid.end()) return;
    // Blows may start or end attacks: go over the states as they stood.
    const std::vector<Filing> snapshot = found->second;
    for (const Filing& f : snapshot)
        if (f.call.alive()) net::quillfen::SafeCall(EventKey::SoldierAttack.name, f.call, uid);
}

void Insert(std::vector<Filing>& list, Filing f) {
    auto at = std::upper_bound(list.begin(), list.end(), f.order,
                               [](uint64_t order, const Filing& g) { return order < g.order; });
    list.insert(at, std::move(f));
}

}  // namespace

void AttackMoments::File(AttackingState& state, const SolderControllerBase& unit) {
    if (tornDown) return;
    Moments& m = Get();
    auto& bus = EventCenter::Instance();
    // A bus cleared since (tests do) has dropped the listener along with the rest.
    if (m.subscribed && bus.ListenerCount(EventKey::SoldierAttack.name) == 0) m.subscribed = false;
    if (!m.subscribed) {
        bus.AddListener(EventKey::SoldierAttack, m.listener);
        m.subscribed = true;
    }
    if (m.uidOf.count(&state)) return;
    m.uidOf.emplace(&state, unit.uid);
    Insert(m.byUid[unit.uid],
           {m.nextOrder++, &state, &unit, engine::Delegate<void(int)>(&state, &AttackingState::SoldierAttackEvent)});
}

void AttackMoments::Withdraw(const AttackingState& state) {
    if (tornDown) return;
    Moments& m = Get();
    auto found = m.uidOf.find(&state);
    if (found == m.uidOf.end()) return;
    auto list = m.byUid.find(found->second);
    m.uidOf.erase(found);
    if (list != m.byUid.end()) {
        std::erase_if(list->second, [&](const Filing& f) { return f.state == &state; });
        if (list->second.empty()) m.byUid.erase(list);
    }
    if (m.uidOf.empty() && m.subscribed) {
        m.subscribed = false;
        if (EventCenter::HasInstance()) EventCenter::Instance().RemoveListener(EventKey::SoldierAttack, m.listener);
    }
}

void AttackMoments::Renumbered(const SolderControllerBase& unit, int oldUid) {
    if (tornDown) return;
    Moments& m = Get();
    if (oldUid == unit.uid) return;
    auto list = m.byUid.find(oldUid);
    if (list == m.byUid.end()) return;
    std::vector<Filing> moving, staying;
    for (Filing& f : list->second) (f.unit == &unit ? moving : staying).push_back(std::move(f));
    list->second = std::move(staying);
    if (list->second.empty()) m.byUid.erase(list);
    if (moving.empty()) return;
    auto& to = m.byUid[unit.uid];
    for (Filing& f : moving) {
        m.uidOf[f.state] = unit.uid;
        Insert(to, std::move(f));
    }
}

size_t AttackMoments::filed() { return tornDown ? 0 : Get().uidOf.size(); }

/*
 * Keeps soldiers and monsters in two lists of weak references and numbers the units as they join.
 * Register stamps a unit with its side, number and stage session; lookups, removals and the target
 * search then work on the lists. A reference goes empty when its unit is gone, so the walks test
 * it first or drop it. LateUpdate gathers the live units of both lists and lets the spacing push
 * them apart.
 */
#include "combat/FightMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "combat/AttackMoments.h"
#include "combat/SolderControllerBase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

QF_REGISTER_COMPONENT(FightMgr);

FightMgr::FightMgr() { EnableUpdate(0); }

void FightMgr::LateUpdate() {
    // Both sides in one pass: a soldier and a monster must not stand inside each other either.
    // The list is kept from frame to frame so a big fight does not allocate it every frame.
    spaced_.clear();
    for (const UnitList* list : {&fightSoldiers, &fightMonsters})
        for (const auto& r : *list)
            if (auto* u = r.get()) spaced_.push_back(u);
    auto& nav = engine::NavSystem::Of(gameObject().world());
    spacing.Separate(spaced_, &nav.grid(), gameObject().world().time().deltaTime);
}

void FightMgr::Register(SolderControllerBase& unit, bool soldier) {
    ++controllerID;
    unit.gameObject().setName((soldier ? "Soldier" : "Monster") + std::to_string(controllerID));
    unit.isSoldier = soldier;
    // Saved because the next line overwrites it: Renumbered runs with the new number already on
    // the unit and gets the old one beside it.
    const int oldUid = unit.uid;
    unit.uid = controllerID;
    AttackMoments::Renumbered(unit, oldUid);
    unit.stageSession = stageSession_;
    (soldier ? fightSoldiers : fightMonsters).emplace_back(&unit);
}

void FightMgr::AddSoldier(SolderControllerBase& unit) { Register(unit, true); }
void FightMgr::AddMonster(SolderControllerBase& unit) { Register(unit, false); }

void FightMgr::AddSoldiers(const std::vector<SolderControllerBase*>& units) {
    for (auto* u : units)
        if (u) AddSoldier(*u);
}
void FightMgr::AddMonsters(const std::vector<SolderControllerBase*>& units) {
    for (auto* u : units)
        if (u) AddMonster(*u);
}

namespace {
SolderControllerBase* Find(const FightMgr::UnitList& list, int uid) {
    for (const auto& r : list)
        if (auto* u = r.get(); u && u->uid == uid) return u;
    return nullptr;
}
void Remove(FightMgr::UnitList& list, int uid) {
    // Gone units are dropped on the way: nobody can name them any more.
    std::erase_if(list, [](const auto& r) { return !r; });
    // The lambda dereferences without a test, which holds only because the empty references were
    // erased just before. Erasing keeps the order of the rest, on which FindTarget's tie rule
    // depends.
    auto it = std::find_if(list.begin(), list.end(), [uid](const auto& r) { return r->uid == uid; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

SolderControllerBase* FightMgr::GetSoldier(int uid) const { return Find(fightSoldiers, uid); }
SolderControllerBase* FightMgr::GetMonster(int uid) const { return Find(fightMonsters, uid); }
void FightMgr::RemoveSoldier(int uid) { Remove(fightSoldiers, uid); }
void FightMgr::RemoveMonster(int uid) { Remove(fightMonsters, uid); }

void FightMgr::RemoveSoldiers(const std::vector<SolderControllerBase*>& units) {
    for (auto* u : units)
        if (u) RemoveSoldier(u->uid);
}
void FightMgr::RemoveMonsters(const std::vector<int>& uids) {
    for (int uid : uids) RemoveMonster(uid);
}

// The units themselves live on. As the numbers restart, a unit 1 of session 1 and a unit 1 of
// session 2 share a uid, and only stageSession tells them apart.
void FightMgr::ClearStage() {
    fightSoldiers.clear();
    fightMonsters.clear();
    controllerID = 0;
    ++stageSession_;
}

void FightMgr::DestroyObjs() {
    for (auto* list : {&fightSoldiers, &fightMonsters})
        for (const auto& r : *list)
            if (auto* u = r.get()) engine::Object::Destroy(&u->gameObject());
    fightSoldiers.clear();
    fightMonsters.clear();
}

SolderControllerBase* FightMgr::FindTarget(bool isMonster, engine::Vec3 sourcePos, float maxDistance,
                                           FindTargetType type) const {
    // `isMonster` names the side being searched, not the side asking.
    const UnitList& list = isMonster ? fightMonsters : fightSoldiers;
    if (type != FindTargetType::Nearest || list.empty()) return nullptr;
    SolderControllerBase* best = nullptr;
    // Squared distances keep the same order and the same ties without a root per candidate.
    float bestSq = std::numeric_limits<float>::max();
    for (const auto& r : list) {
        SolderControllerBase* u = r.get();
        if (!u || u->isDie || !u->isCanAttack) continue;
        const float d = (u->transform().position() - sourcePos).SqrLength();
        if (d < bestSq) {
            bestSq = d;
            best = u;
        }
    }
    if (!best) return nullptr;
    // Checking the nearest alone is enough, as no other candidate is closer: a bestSq of 9 means 3
    // units, which fails a limit of 2.5 and passes one of 3.
    if (maxDistance < std::numeric_limits<float>::max() && std::sqrt(bestSq) > maxDistance) return nullptr;
    return best;
}

// Builds a separate vector, so units may join or leave the lists while a caller loops over it. The
// pointers own nothing and should not be kept.
std::vector<SolderControllerBase*> FightMgr::Live(const UnitList& list) {
    std::vector<SolderControllerBase*> out;
    out.reserve(list.size());
    for (const auto& r : list)
        if (auto* u = r.get()) out.push_back(u);
    return out;
}

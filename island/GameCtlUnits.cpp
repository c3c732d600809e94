// The stage controller's dealings with units: guards, the starting army, registration with the
// fight manager, deaths, revival and the boss fight's units.
#include <algorithm>

#include "combat/EffecrFactory.h"
#include "combat/FightMgr.h"
#include "combat/HeroLoader.h"
#include "combat/SoldierFactory.h"
#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/hero/HeroDataTools.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/BossIsland.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"
#include "player/PlayerHeroDataCtl.h"

using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
// Tolerates both a missing island record and a record whose controller is empty, so callers have a
// single pointer to test.
IslandController* ControllerOf(const std::shared_ptr<IslandData>& d) { return d ? d->controller.get() : nullptr; }
// A missing island or controller gives an empty list. The all_of checks below then pass for it, so
// such a block counts as settled in PlayerUnitsSettled and as wiped out in OnArmDie.
std::vector<SolderControllerBase*> UnitsOf(const std::shared_ptr<IslandData>& d) {
    IslandController* c = ControllerOf(d);
    return c ? c->Units() : std::vector<SolderControllerBase*>{};
}
// Heroes take their HP from the player's own hero data, with any fraction cut off (120.7 becomes
// 120), and soldiers take theirs from the army table. A unit without a record falls back to its
// current maxHp.
float FullHp(const SolderControllerBase& u) {
    if (u.armType == SoldierType::Hero) {
        if (auto hero = PlayerHeroDataCtl::Instance().GetHeroDataItem(u.ID)) return static_cast<float>(static_cast<int>(hero->HP));
        return u.maxHp;
    }
    const ArmyData* a = ArmyDatas::Instance().GetSoldier(u.ID);
    return a ? a->HP : u.maxHp;
}
// Gives 0 when the unit has no config record. The callers use the result only to size the
// resurrection effect.
int ModelOf(const SolderControllerBase& u) {
    if (u.armType == SoldierType::Hero) {
        const HeroDataItem* h = HeroDataTools::Instance().GetHeroDataItem(u.ID);
        return h ? h->PrefabName : 0;
    }
    const ArmyData* a = ArmyDatas::Instance().GetSoldier(u.ID);
    return a ? a->PrefabName : 0;
}
}  // namespace

void GameCtl::ClearFight() {
    FightMgr::Instance().ClearStage();
    SoldierFactory::Instance().SetStage(this);
}

void GameCtl::LoadGuards(IslandData& block) {
    if (IslandController* c = block.controller.get()) c->LoadIslandSoldier();
}

void GameCtl::LoadStartingArmy(const std::vector<IslandArmyData>& army) {
    SoldierFactory::Instance().SetStage(this);
    if (IslandController* p = ControllerOf(playerIsland)) p->LoadIslandSoldier(army, true);
}

void GameCtl::RevealArmy() {
    IslandController* p = ControllerOf(playerIsland);
    if (!p) return;
    // Effects are placed by the unit's local position, so their parent has to be the transform the
    // units stand under: the soldier container, or the island itself when there is none.
    engine::Transform* parent = p->soldierContainer ? &p->soldierContainer->transform() : &p->transform();
    for (SolderControllerBase* u : p->Units()) {
        // Units already showing are skipped, so calling this again plays no second effect on them.
        if (u->gameObject().activeSelf()) continue;
        u->gameObject().SetActive(true);
        EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, parent, u->transform().localPosition(),
                                                      UnitFactory::Volume(ModelOf(*u)));
    }
}

// The uid lookup keeps a soldier from being added twice, so this can be repeated after new units
// join the island.
void GameCtl::RegisterSoldiers(IslandData& island) {
    if (IslandController* c = island.controller.get())
        for (SolderControllerBase* u : c->Units())
            if (u->isSoldier && !FightMgr::Instance().GetSoldier(u->uid)) FightMgr::Instance().AddSoldier(*u);
}

// Guards that are already dead stay out of the fight manager. Unlike RegisterSoldiers, nothing
// here checks whether a guard is registered already.
void GameCtl::RegisterMonsters(IslandData& island) {
    if (IslandController* c = island.controller.get())
        for (SolderControllerBase* u : c->Units())
            if (!u->isSoldier && !u->isDie) FightMgr::Instance().AddMonster(*u);
}

void GameCtl::UnregisterSoldiers(IslandData& island) {
    if (IslandController* c = island.controller.get()) FightMgr::Instance().RemoveSoldiers(c->Units());
}

// Reads the block's own unit list rather than the fight manager, so the answer does not depend on
// the guards having been registered. A block without a controller has no guards.
bool GameCtl::HasLivingGuards(const IslandData& block) const {
    IslandController* c = block.controller.get();
    if (!c) return false;
    const auto units = c->Units();
    return std::any_of(units.begin(), units.end(), [](SolderControllerBase* u) { return !u->isSoldier && !u->isDie; });
}

// Being alive is not enough: a registered soldier whose isCanAttack is still off does not count.
// OnMonsterDie relies on this before it grants a win.
bool GameCtl::AnyPlayerUnitCanFight() const {
    const auto soldiers = FightMgr::Instance().LiveSoldiers();
    return std::any_of(soldiers.begin(), soldiers.end(), [](SolderControllerBase* u) { return u->isCanAttack && !u->isDie; });
}

bool GameCtl::AnyMonsterRegistered() const {
    const auto monsters = FightMgr::Instance().LiveMonsters();
    return std::any_of(monsters.begin(), monsters.end(), [](SolderControllerBase* u) { return !u->isDie; });
}

// A unit is settled once it can attack or is dead, so casualties do not hold the stage up. One
// living unit that cannot attack yet, on the main island or on a block already won, makes the
// result false.
bool GameCtl::PlayerUnitsSettled() const {
    auto settled = [](const std::vector<SolderControllerBase*>& units) {
        return std::all_of(units.begin(), units.end(), [](SolderControllerBase* u) { return u->isCanAttack || u->isDie; });
    };
    if (!settled(UnitsOf(playerIsland))) return false;
    for (const auto& b : rangeIslandBlocks)
        if (b->type == IslandType::Player && !settled(UnitsOf(b))) return false;
    return true;
}

void GameCtl::ReviveAndHealPlayerUnits() {
    auto revive = [](IslandController* c) {
        if (!c) return;
        engine::Transform* parent = c->soldierContainer ? &c->soldierContainer->transform() : &c->transform();
        for (SolderControllerBase* u : c->Units()) {
            if (!u->isSoldier) continue;
            // Health is restored before the death check, so wounded survivors are healed too. Only
            // the dead go on to the steps below, which clear the death flag, allow attacks again
            // and show the model.
            u->SetHP(FullHp(*u));
            if (!u->isDie) continue;
            u->isDie = false;
            u->isCanAttack = true;
            u->gameObject().SetActive(true);
            u->InitAnimator();
            EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, parent, u->transform().localPosition(),
                                                          UnitFactory::Volume(ModelOf(*u)));
        }
    };
    revive(ControllerOf(playerIsland));
    for (const auto& b : rangeIslandBlocks)
        if (b->type == IslandType::Player) revive(ControllerOf(b));
}

// Hands a block's units over to the player's island. If either controller is missing, nothing is
// moved and the block keeps its list.
void GameCtl::MoveUnitsToPlayer(IslandData& block) {
    IslandController* p = ControllerOf(playerIsland);
    IslandController* c = block.controller.get();
    if (!p || !c) return;
    engine::Transform* to = p->soldierContainer ? &p->soldierContainer->transform() : &p->transform();
    for (SolderControllerBase* u : c->Units()) {
        u->transform().SetParent(to, true);
        // initPos is a local position, so it must be read after the change of parent. Taken
        // earlier, it would be relative to the old island.
        u->initPos = u->transform().localPosition();
        p->soldiers.emplace_back(u);
    }
    // Emptied only after the loop, so that each moved unit ends up listed by one island and not by
    // both.
    c->soldiers.clear();
}

// Boss monsters are registered first, then the player's heroes and soldiers are loaded. The cast
// skips empty references and components that are not units.
void GameCtl::StartBossUnits() {
    if (BossIsland* boss = BossIsland::Instance.get())
        for (const auto& r : boss->monsterControllers)
            if (auto* u = dynamic_cast<SolderControllerBase*>(r.get()); u && !u->isDie) {
                u->isInWarZone = true;
                FightMgr::Instance().AddMonster(*u);
            }
    HeroLoader::Instance().LoadBossFightHeroAndSoldier(*this);
}

// Returns places local to the soldier container, not world positions. If the boss island offers 3
// places for a count of 5, two more come from the player's island. Without a player island or
// container the list is empty, so callers cannot count on getting count entries.
std::vector<Vec3> GameCtl::GetHeroPoses(int count) {
    std::vector<Vec3> out;
    IslandController* p = ControllerOf(playerIsland);
    engine::Transform* container = GetCreateSoldierContainer();
    if (!p || !container) return out;
    std::vector<Vec3> world;
    if (BossIsland* boss = BossIsland::Instance.get()) world = boss->GetHeroPoses(count);
    // Places the boss island lacks go to free cells of the player's island.
    while (static_cast<int>(world.size()) < count) world.push_back(p->TakeRandomCellCenter());
    for (const Vec3& w : world) out.push_back(container->InverseTransformPoint(w));
    return out;
}

// Only lists the unit on the player's island; registering it with the fight manager is a separate
// step.
void GameCtl::CreateSoldier(SolderControllerBase& unit) {
    if (IslandController* p = ControllerOf(playerIsland)) p->soldiers.emplace_back(&unit);
}

void GameCtl::CreateGuideHero() {
    IslandController* p = ControllerOf(playerIsland);
    const HeroDataItem* record = HeroDataTools::Instance().GetHeroDataItem(8010);
    if (!p || !record) return;
    p->LoadHero(PlayerHeroDataCtl::Instance().MakeView(*record, 1, 1, true), true);
}

// Ignored outside a running stage, so deaths reported after the result cannot decide it again.
void GameCtl::OnMonsterDie(int uid) {
    if (currentGameStep == GameStep::Result || currentGameStep == GameStep::None) return;
    SolderControllerBase* dead = FightMgr::Instance().GetMonster(uid);
    // The flag is set before any check below, because those checks look at isDie and would
    // otherwise still see this monster as living.
    if (dead) dead->isDie = true;
    if (AnyPlayerUnitCanFight())
        for (const auto& b : rangeIslandBlocks)
            if (b->type == IslandType::Enemy) WinBlockIfCleared(*b);
    // In the boss fight the dead monster leaves the manager first, then the remaining ones are
    // counted. With two monsters left, the first death leaves one and nothing happens; the second
    // leaves none and wins the stage, provided a player unit can still fight. An unknown uid never
    // wins.
    if (currentGameStep == GameStep::BossFight && dead) {
        FightMgr::Instance().RemoveMonster(uid);
        if (!AnyMonsterRegistered() && AnyPlayerUnitCanFight()) StageWin();
    }
}

void GameCtl::OnArmDie(int uid) {
    if (currentGameStep == GameStep::Result || currentGameStep == GameStep::None) return;
    SolderControllerBase* dead = FightMgr::Instance().GetSoldier(uid);
    if (dead) dead->isDie = true;
    // Units that are not soldiers are ignored, so a guard still standing on a block cannot prevent
    // a defeat.
    auto allDead = [](const std::vector<SolderControllerBase*>& units) {
        return std::all_of(units.begin(), units.end(), [](SolderControllerBase* u) { return !u->isSoldier || u->isDie; });
    };
    // Defeat is judged from the islands' unit lists, not from the fight manager, so removing the
    // dead soldier from the manager further down does not affect it.
    bool everyoneDead = allDead(UnitsOf(playerIsland));
    for (const auto& b : rangeIslandBlocks)
        if (b->type == IslandType::Player) everyoneDead = everyoneDead && allDead(UnitsOf(b));
    // The hero's ID is sent out before the soldier is removed, while the pointer from the manager
    // is still known to be good.
    if (currentGameStep == GameStep::BossFight && dead) {
        if (dead->armType == SoldierType::Hero) EventCenter::Instance().EventTrigger(EventKey::BossFightHeroDie, dead->ID);
        FightMgr::Instance().RemoveSoldier(uid);
    }
    if (everyoneDead) StageLose();
}

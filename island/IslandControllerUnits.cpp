// The units an island carries: a block's guards, the player's army and heroes, and the guards'
// change of side when the player takes the block.
#include <algorithm>

#include "combat/EffecrFactory.h"
#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/army/BlockDatas.h"
#include "config/army/MonsterDatas.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "island/IslandController.h"
#include "island/SoldierBelongPlan.h"
#include "island/StageSceneCtl.h"
#include "player/PlayerHeroTransData.h"

using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;
using net::quillfen::TimeUnit;

namespace {
// Handed to SoldierBelongPlan both when spots are recorded and when spawns are scheduled, so both
// steps map a monster to the same soldier ID.
int ChangeId(int monsterId) { return MonsterDatas::Instance().GetChangeSoldierID(monsterId); }
}  // namespace

std::vector<SolderControllerBase*> IslandController::Units() const {
    std::vector<SolderControllerBase*> out;
    // The cast drops empty references and components that are not units; units already being
    // destroyed are skipped as well, so callers get pointers that can be used at once but should
    // not be kept across frames.
    for (const auto& s : soldiers)
        if (auto* u = dynamic_cast<SolderControllerBase*>(s.get()); u && !u->isDestroying()) out.push_back(u);
    return out;
}

// The island's number doubles as the key of its block record; an island without such a record
// loads no guards and leaves guardBlockId as it was.
void IslandController::LoadIslandSoldier() {
    const BlockData* block = BlockDatas::Instance().GetBlockDataByID(ID());
    if (!block) return;
    guardBlockId = block->id;
    // Every type except Resource fields its guards as Enemy.
    const IslandType side = islandType == IslandType::Resource ? IslandType::Resource : IslandType::Enemy;
    for (const IslandMonsterData& entry : block->islandMonsterDatas) {
        for (int k = 0; k < entry.num; ++k) {
            // Triggered once per unit rather than per entry: an entry with num 3 gives three
            // starts, each to be matched by one end from the arrival below.
            EventCenter::Instance().EventTrigger(EventKey::StartLoadASoldier);
            const int monsterId = entry.data.ID;
            // Arrives a frame later like any load; bound to this island, so a cleared island's
            // guards never arrive and never count for the next stage.
            auto arrive = engine::Action::Bind(this, "guard", [this, monsterId, side] {
                const Vec3 at = TakeRandomCellCenter();
                engine::Transform* parent = soldierContainer ? &soldierContainer->transform() : &transform();
                // The free place is in world space while the factory is given a position local to
                // the parent, hence the conversion.
                SolderControllerBase* unit = UnitFactory::CreateMonster(monsterId, parent, parent->InverseTransformPoint(at), side);
                if (unit) {
                    unit->armType = side == IslandType::Resource ? SoldierType::Resource : SoldierType::Monster;
                    // Kept in the parent's local space; changeSoldierBelong later records this as
                    // the spot where the converted soldier appears.
                    unit->initPos = unit->transform().localPosition();
                    soldiers.emplace_back(unit);
                } else {
                    engine::Log::Error("岛屿" + std::to_string(ID()) + "的守卫无法加载: " + std::to_string(monsterId));
                }
                // Sent after a failed creation too, so a listener that counts starts against ends
                // does not wait for a guard that could not be made.
                EventCenter::Instance().EventTrigger(EventKey::EndLoadASoldier);
            });
            TimerTools::Instance().AddFrameTask(arrive, 1);
        }
    }
}

// Unlike the guards, these units are created within the call and join FightMgr at once, even those
// that start hidden. An entry whose unit cannot be created is skipped and the rest still load.
void IslandController::LoadIslandSoldier(const std::vector<IslandArmyData>& army, bool hidden) {
    engine::Transform* parent = soldierContainer ? &soldierContainer->transform() : &transform();
    for (const IslandArmyData& entry : army)
        for (int k = 0; k < entry.num; ++k) {
            const Vec3 at = TakeRandomCellCenter();
            SolderControllerBase* unit = UnitFactory::CreateSoldier(entry.armyData.ID, parent, parent->InverseTransformPoint(at), IslandType::Player);
            if (!unit) continue;
            unit->initPos = unit->transform().localPosition();
            unit->isInWarZone = true;
            if (hidden) unit->gameObject().SetActive(false);
            FightMgr::Instance().AddSoldier(*unit);
            soldiers.emplace_back(unit);
        }
}

SolderControllerBase* IslandController::LoadHero(const PlayerHeroTransData& hero, bool) {
    engine::Transform* parent = soldierContainer ? &soldierContainer->transform() : &transform();
    // Prepared hero places come first; without any, the hero takes a random cell centre like other
    // units.
    const Vec3 at = heroPoss.empty() ? TakeRandomCellCenter() : GetHeroPos();
    SolderControllerBase* unit = UnitFactory::CreateHero(hero, parent, parent->InverseTransformPoint(at), IslandType::Player);
    if (!unit) return nullptr;
    unit->initPos = unit->transform().localPosition();
    unit->isInWarZone = true;
    FightMgr::Instance().AddSoldier(*unit);
    soldiers.emplace_back(unit);
    return unit;
}

// Runs in two steps: the guards are removed now and their IDs and spots noted, then
// AnnexIslandSoldier brings in the soldiers half a second later from those notes.
void IslandController::changeSoldierBelong() {
    std::vector<BelongGuard> guards;
    for (SolderControllerBase* u : Units()) {
        if (u->isSoldier) continue;  // already the player's
        // Copied before the unit is destroyed, because the later step has only these values to
        // work from.
        guards.push_back({u->ID, u->initPos});
        FightMgr::Instance().RemoveMonster(u->uid);
        engine::Object::Destroy(&u->gameObject());
    }
    // Sweeps out the guards just destroyed together with references that were already dead, while
    // units that were soldiers before stay in the list.
    soldiers.erase(std::remove_if(soldiers.begin(), soldiers.end(),
                                  [](const engine::Ref<engine::Component>& r) {
                                      auto* u = dynamic_cast<SolderControllerBase*>(r.get());
                                      return !u || u->isDestroying();
                                  }),
                   soldiers.end());
    if (guards.empty()) return;  // a second side change has nobody left to convert
    guardSpots = SoldierBelongPlan::RecordSpots(guards, ChangeId);
    auto annex = engine::Action::Bind(this, "annex", [this] { AnnexIslandSoldier(); });
    TimerTools::Instance().AddTimeTask(annex, 0.5f, TimeUnit::Second);
}

// Looks the block up by guardBlockId, the record the guards were loaded from. Without a record or
// recorded spots nothing is spawned.
void IslandController::AnnexIslandSoldier() {
    const BlockData* block = BlockDatas::Instance().GetBlockDataByID(guardBlockId);
    if (!block || guardSpots.empty()) return;
    std::vector<BelongEntry> entries;
    for (const IslandMonsterData& e : block->islandMonsterDatas) entries.push_back({e.data.ID, e.num});
    StageSceneCtl* scene = StageSceneCtl::Instance.get();
    // The step between spawns comes from the stage scene when there is one, otherwise 0.2 seconds.
    const float step = scene ? scene->AnnexSoldierTime : 0.2f;
    const auto spawns = SoldierBelongPlan::Schedule(entries, ChangeId, guardSpots, step, 0);
    // The schedule already holds its own positions, so the spots can go; a repeated call then
    // stops at the check above instead of spawning the soldiers twice.
    guardSpots.clear();
    for (const AnnexSpawn& s : spawns) {
        // Checked before anything is made: a unit without a record or a spot is not created.
        if (!s.hasPosition || !ArmyDatas::Instance().GetSoldier(s.armyId)) {
            engine::Log::Error("岛屿" + std::to_string(ID()) + "无法转换士兵 " + std::to_string(s.armyId));
            continue;
        }
        const int armyId = s.armyId;
        const Vec3 spot = s.position;
        // Armed with copies of the ID and spot because it may run long after this loop; the parent
        // is looked up only when it runs. The spot came from initPos and is already local, so it
        // is passed on without conversion.
        auto spawn = engine::Action::Bind(this, "annexOne", [this, armyId, spot] {
            engine::Transform* parent = soldierContainer ? &soldierContainer->transform() : &transform();
            SolderControllerBase* unit = UnitFactory::CreateSoldier(armyId, parent, spot, IslandType::Player);
            EventCenter::Instance().EventTrigger(EventKey::EndLoadASoldier);
            if (!unit) return;
            unit->initPos = spot;
            // Read at spawn time, so a change of the island's type or war-zone state during the
            // delay is taken into account.
            unit->isInWarZone = IsInWarZone() || islandType == IslandType::Player;
            FightMgr::Instance().AddSoldier(*unit);
            soldiers.emplace_back(unit);
            const ArmyData* a = ArmyDatas::Instance().GetSoldier(armyId);
            EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, parent, spot, UnitFactory::Volume(a ? a->PrefabName : 0));
        });
        // An entry without delay spawns within this call; the others wait for the timer.
        if (s.delay <= 0) spawn();
        else TimerTools::Instance().AddTimeTask(spawn, s.delay, TimeUnit::Second);
    }
}

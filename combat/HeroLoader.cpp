/*
 * Puts each hero of the line-up on a pose offered by the stage, lines its squad up behind it and
 * returns the placed units, each hero followed by its squad. UnitFactory makes a unit, then Place
 * hands it to the stage, registers it with FightMgr and plays its appear effect. Failures are
 * logged, so the returned list can be partial or empty.
 */
#include "combat/HeroLoader.h"

#include <algorithm>
#include <exception>

#include "combat/CombatStage.h"
#include "combat/EffecrFactory.h"
#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/hero/HeroDataTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerHeroTransData.h"

// i % 3 picks the column and i / 3 the row. With v = 1, units 0, 1 and 2 stand at x +2, 0 and -2
// with z -1 from the hero, and unit 3 starts the next row at x +2, z -2.
engine::Vec3 HeroLoader::SquadPosition(engine::Vec3 heroPos, int i, float v) {
    return heroPos + engine::Vec3{2 * v * (1 - i % 3), 0, -v * (i / 3 + 1)};
}

std::vector<SolderControllerBase*> HeroLoader::LoadBossFightHeroAndSoldier(engine::Component& stage) {
    return LoadBossFightHeroAndSoldier(stage, PlayerHeroDataCtl::Instance().GetBattleHeroDataItems());
}

namespace {
void Place(SolderControllerBase& unit, CombatStage& stage, int gameItemId) {
    unit.isInWarZone = true;
    stage.AddPlayerUnit(unit);
    FightMgr::Instance().AddSoldier(unit);
    // The effect is created beside the unit, under the same parent, so the unit's local position
    // fits it and it doesn't follow when the unit moves.
    EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, unit.transform().parent(),
                                                  unit.transform().localPosition(), UnitFactory::Volume(gameItemId));
}
}  // namespace

std::vector<SolderControllerBase*> HeroLoader::LoadBossFightHeroAndSoldier(
    engine::Component& stageComponent, const std::vector<PlayerHeroTransData>& heroes) {
    std::vector<SolderControllerBase*> placed;
    // The stage comes in as a plain component; one that doesn't implement CombatStage gives null
    // here.
    auto* stage = dynamic_cast<CombatStage*>(&stageComponent);
    if (!stage) {
        engine::Log::Error("英雄加载: 关卡不接收单位");
        return placed;
    }
    try {
        const auto poses = stage->GetHeroPoses(static_cast<int>(heroes.size()));
        // The boss island offers a limited number of places; the rest of the line-up stays home.
        const size_t count = std::min(heroes.size(), poses.size());
        if (count < heroes.size())
            engine::Log::Error("英雄位置不够: " + std::to_string(heroes.size()) + " 个英雄, " +
                               std::to_string(poses.size()) + " 个位置");
        engine::Transform* container = stage->GetPlayerUnitContainer();
        for (size_t h = 0; h < count; ++h) {
            const PlayerHeroTransData& hero = heroes[h];
            SolderControllerBase* unit = UnitFactory::CreateHero(hero, container, poses[h], IslandType::Player);
            // A hero that can't be created leaves its pose empty and its squad out.
            if (!unit) continue;
            Place(*unit, *stage, hero.PrefabName);
            placed.push_back(unit);
            const ArmyData* army = ArmyDatas::Instance().GetSoldier(hero.army);
            // A missing army matters only when a squad is wanted. The hero stays placed, and the
            // loop goes on to the next one.
            if (hero.armyNum > 0 && !army) {
                engine::Log::Error("英雄 " + std::to_string(hero.id) + " 的士兵不存在: " + std::to_string(hero.army));
                continue;
            }
            // With no army, armyNum is 0 or less here and the loop below doesn't run, so `army` is
            // never null where it is dereferenced.
            const float v = army ? UnitFactory::Volume(army->PrefabName) : 1.0f;
            for (int i = 0; i < hero.armyNum; ++i) {
                SolderControllerBase* s =
                    UnitFactory::CreateSoldier(hero.army, container, SquadPosition(poses[h], i, v), IslandType::Player);
                // Each unit of the squad uses the same army id, so one failure ends this squad but
                // not the line-up.
                if (!s) break;
                Place(*s, *stage, army->PrefabName);
                placed.push_back(s);
            }
        }
    } catch (const std::exception& e) {
        // Units placed before the exception stay in `placed` and are still returned.
        engine::Log::Error(std::string("加载英雄出错: ") + e.what());
    }
    return placed;
}

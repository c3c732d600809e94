/*
 * Recruits a player soldier: asks the stage for place and parent, has UnitFactory build the unit,
 * registers it with the fight manager, hands it to the stage and plays the appear effect. SetStage
 * must have been called with a living stage first; otherwise CreateSoldier logs an error and
 * answers null.
 */
#include "combat/SoldierFactory.h"

#include "combat/CombatStage.h"
#include "combat/EffecrFactory.h"
#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "config/army/ArmyDatas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SoldierFactory::SetStage(engine::Component* stage) { stage_ = stage; }

SolderControllerBase* SoldierFactory::CreateSoldier(int soldierID) {
    auto* stage = dynamic_cast<CombatStage*>(stage_.get());
    if (!stage) {
        engine::Log::Error("没有可以招募士兵的关卡");
        return nullptr;
    }
    const engine::Vec3 pos = stage->GetCreateSoldierPos();
    engine::Transform* container = stage->GetCreateSoldierContainer();
    SolderControllerBase* unit = UnitFactory::CreateSoldier(soldierID, container, pos, IslandType::Player);
    // Nothing has been registered yet, so a failed build can simply leave.
    if (!unit) return nullptr;
    // Without this flag FindTarget returns early for the recruit, and SawTargetCondition would not
    // let enemies chase it.
    unit->isInWarZone = true;
    FightMgr::Instance().AddSoldier(*unit);
    stage->CreateSoldier(*unit);
    const ArmyData* data = ArmyDatas::Instance().GetSoldier(soldierID);
    EffecrFactory::Instance().CreateSoldierEffect(SoldierEffect::Resurrection, unit->transform().parent(), pos,
                                                  UnitFactory::Volume(data ? data->PrefabName : 0));
    return unit;
}

#include "combat/UnitFactory.h"

#include <string>

#include "combat/SolderControllerBase.h"
#include "config/army/ArmyDatas.h"
#include "config/army/MonsterDatas.h"
#include "config/items/GameItemTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "player/PlayerHeroTransData.h"

namespace {
SolderControllerBase* Load(int gameItemId, engine::Transform* parent, engine::Vec3 localPos, const std::string& what) {
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(gameItemId);
    if (!item || item->prefabPath.empty()) {
        engine::Log::Error(what + " 的模型物品不存在: " + std::to_string(gameItemId));
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(item->prefabPath, parent);
    if (!go) return nullptr;
    auto* unit = go->GetComponent<SolderControllerBase>();
    if (!unit) {
        engine::Log::Error("单位模板 " + item->prefabPath + " 上没有 SolderControllerBase");
        engine::Object::Destroy(go);
        return nullptr;
    }
    go->transform().setLocalPosition(localPos);
    unit->initPos = localPos;
    return unit;
}

void Finish(SolderControllerBase& unit, IslandType side, SoldierType record) {
    unit.armType = side == IslandType::Resource ? SoldierType::Resource : record;
    unit.ChangeSolderMaterial(side);
    // The player's units face the enemy across the islands.
    if (side == IslandType::Player) unit.transform().setLocalEulerAngles({0, 180, 0});
}
}  // namespace

float UnitFactory::Volume(int gameItemId) {
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(gameItemId);
    return item && item->volume > 0 ? item->volume : 1.0f;
}

SolderControllerBase* UnitFactory::CreateSoldier(int armyId, engine::Transform* parent, engine::Vec3 localPos,
                                                 IslandType side) {
    const ArmyData* data = ArmyDatas::Instance().GetSoldier(armyId);
    if (!data) {
        engine::Log::Error("士兵数据不存在: " + std::to_string(armyId));
        return nullptr;
    }
    auto* unit = Load(data->PrefabName, parent, localPos, "士兵 " + std::to_string(armyId));
    if (!unit) return nullptr;
    unit->InitSoldierData(data);
    Finish(*unit, side, SoldierType::Soldier);
    return unit;
}

SolderControllerBase* UnitFactory::CreateHero(const PlayerHeroTransData& hero, engine::Transform* parent,
                                              engine::Vec3 localPos, IslandType side) {
    auto* unit = Load(hero.PrefabName, parent, localPos, "英雄 " + std::to_string(hero.id));
    if (!unit) return nullptr;
    unit->InitSoldierData(&hero);
    Finish(*unit, side, SoldierType::Hero);
    return unit;
}

SolderControllerBase* UnitFactory::CreateMonster(int monsterId, engine::Transform* parent, engine::Vec3 localPos,
                                                 IslandType side) {
    const MonsterData* data = MonsterDatas::Instance().GetMonster(monsterId);
    if (!data) {
        engine::Log::Error("怪物数据不存在: " + std::to_string(monsterId));
        return nullptr;
    }
    auto* unit = Load(data->PrefabName, parent, localPos, "怪物 " + std::to_string(monsterId));
    if (!unit) return nullptr;
    unit->InitSoldierData(data);
    Finish(*unit, side, SoldierType::Monster);
    return unit;
}

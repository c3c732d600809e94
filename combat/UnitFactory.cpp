/*
 * Builds a placed unit from a table record. The three create calls differ only in where the record
 * comes from and which type they pass; one shared template then checks the record, loads the model
 * through the item catalog, fills the unit from the record and applies the side. A null at any
 * stage ends the chain, so a caller must test the result.
 */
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
// `what` serves only the log text, naming the record whose catalog item is missing or has an empty
// prefab path.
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
        // The instance already hangs under `parent`, so it must be destroyed here or a model
        // without a controller would stay in the scene.
        engine::Object::Destroy(go);
        return nullptr;
    }
    go->transform().setLocalPosition(localPos);
    unit->initPos = localPos;
    return unit;
}

// A Resource side overrides the record's type: a monster record placed with it ends as Resource,
// while the same record placed for Player stays Monster and is turned by 180 degrees.
void Finish(SolderControllerBase& unit, IslandType side, SoldierType record) {
    unit.armType = side == IslandType::Resource ? SoldierType::Resource : record;
    unit.ChangeSolderMaterial(side);
    // The player's units face the enemy across the islands.
    if (side == IslandType::Player) unit.transform().setLocalEulerAngles({0, 180, 0});
}
}  // namespace

// A zero or negative volume counts as unknown too, so callers can scale by the answer.
float UnitFactory::Volume(int gameItemId) {
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(gameItemId);
    return item && item->volume > 0 ? item->volume : 1.0f;
}

namespace {
// InitSoldierData takes whichever record type was passed, and Finish comes after it so that the
// side's armType and material are applied last.
template <class Record>
SolderControllerBase* FromRecord(const Record* data, int id, const char* what, SoldierType type,
                                 engine::Transform* parent, engine::Vec3 localPos, IslandType side) {
    if (!data) {
        engine::Log::Error(std::string(what) + "数据不存在: " + std::to_string(id));
        return nullptr;
    }
    auto* unit = Load(data->PrefabName, parent, localPos, what + std::string(" ") + std::to_string(id));
    if (!unit) return nullptr;
    unit->InitSoldierData(data);
    Finish(*unit, side, type);
    return unit;
}
}  // namespace

SolderControllerBase* UnitFactory::CreateSoldier(int armyId, engine::Transform* parent, engine::Vec3 localPos,
                                                 IslandType side) {
    return FromRecord(ArmyDatas::Instance().GetSoldier(armyId), armyId, "士兵", SoldierType::Soldier, parent, localPos,
                      side);
}

// The hero comes by reference, so the missing-record branch cannot apply; a null here means its
// model failed to load.
SolderControllerBase* UnitFactory::CreateHero(const PlayerHeroTransData& hero, engine::Transform* parent,
                                              engine::Vec3 localPos, IslandType side) {
    return FromRecord(&hero, hero.id, "英雄", SoldierType::Hero, parent, localPos, side);
}

SolderControllerBase* UnitFactory::CreateMonster(int monsterId, engine::Transform* parent, engine::Vec3 localPos,
                                                 IslandType side) {
    return FromRecord(MonsterDatas::Instance().GetMonster(monsterId), monsterId, "怪物", SoldierType::Monster, parent,
                      localPos, side);
}

/*
 * Loads and indexes the monster table, and answers two lookups that use -1 for "not found".
 */
#include "config/army/MonsterDatas.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"
#include "config/items/GameItemTools.h"

void MonsterDatas::Init() {
    MonsterDataList_ = TableLoader::LoadList<MonsterData>(Constances::MonsterDatas_JsonPath);
    index_.Build(MonsterDataList_, [](const MonsterData& m) { return m.ID; });
}

int MonsterDatas::GetChangeSoldierID(int MonsterID) const {
    const MonsterData* m = GetMonster(MonsterID);
    return m ? m->ChangeSoldierID : -1;
}

// Goes from monster to catalog item through PrefabName. Unlike UnitFactory::Volume it passes a
// zero or negative volume through unchanged, so callers must check before scaling by it.
float MonsterDatas::GetMonsterVolume(int MonsterID) const {
    const MonsterData* m = GetMonster(MonsterID);
    if (!m) return -1;
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(m->PrefabName);
    return item ? item->volume : -1;
}

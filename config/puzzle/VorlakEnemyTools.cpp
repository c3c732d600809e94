/*
 * Reads the monster JSON into the enemy list, then indexes the finished list by ID.
 */
#include "config/puzzle/VorlakEnemyTools.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void VorlakEnemyTools::Init() {
    enemyItems_ = TableLoader::LoadList<VorlakEnemyItem>(Constances::MonsterDatas_JsonPath);
    index_.Build(enemyItems_, [](const VorlakEnemyItem& e) { return e.ID; });
}


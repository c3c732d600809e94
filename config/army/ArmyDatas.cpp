/*
 * Loads the army table, then indexes it by ID once the list is filled.
 */
#include "config/army/ArmyDatas.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void ArmyDatas::Init() {
    ArmyDataList_ = TableLoader::LoadList<ArmyData>(Constances::ArmyDatas_JsonPath);
    index_.Build(ArmyDataList_, [](const ArmyData& a) { return a.ID; });
}

#pragma once
// One stage of the campaign ("Json/levelplan"), shared by both play modes. The level plan is
// loaded and queried by the stage manager; the unit lists below are filled by it at loading
// (IslandUnitParser): bossDatas from BossID, monsterIslandData from the entries of monsterID after
// the first, enemyData from the first entry.
#include <optional>
#include <string>
#include <vector>

#include "config/army/IslandUnitData.h"
#include "config/puzzle/VorlakEnemyItem.h"

struct LevelplanItem {
    int id = 0;
    std::string stageName;
    int Chapter = 0;
    int Unclick = 0;
    std::string MapDataId;
    int xp = 0;
    int coin = 0;
    int patch = 0;
    int BalancingPointID = 0;
    std::string monsterID;
    std::string BossID;
    int StageID = 0;
    int item = 0;
    int LevelTreasure = 0;  // -1 = no chest at this stage
    std::string stageSoldierIDS;
    std::optional<VorlakEnemyItem> enemyData;
    std::vector<IslandMonsterData> bossDatas;
    std::vector<IslandMonsterData> monsterIslandData;
    std::vector<std::string> creatarmyids;
    std::vector<std::string> stageSoldiers;
    int PerfectValue = 0;
    int mapValue = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("stageName", stageName); v("Chapter", Chapter); v("Unclick", Unclick);
        v("MapDataId", MapDataId); v("xp", xp); v("coin", coin); v("patch", patch);
        v("BalancingPointID", BalancingPointID); v("monsterID", monsterID); v("BossID", BossID);
        v("StageID", StageID); v("item", item); v("LevelTreasure", LevelTreasure);
        v("stageSoldierIDS", stageSoldierIDS); v("stageSoldiers", stageSoldiers);
        v("PerfectValue", PerfectValue); v("mapValue", mapValue);
    }
};

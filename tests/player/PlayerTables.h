/*
 * While a PlayerTables object lives, the process-wide resource root points at its temporary folder
 * of JSON files; its destructor puts the earlier root back. Rows refer to each other by id across
 * the tables, so an id changed in one must be followed through the others and through the tests
 * that name it. A test can swap a table with Put, and needs a reset as well if that table was
 * already loaded.
 */
#pragma once
// Small rule tables for the player tests, written to a temp resource folder: two chapters of a
// campaign (0: stages 1-3, 1: stages 101-105) and a placeholder chapter 2, their maps and blocks,
// monsters, a level ladder, the catalog, chests, settings and three heroes. Every table singleton
// starts over so that it reads these files.
#include <filesystem>
#include <fstream>
#include <string>

#include "config/army/BlockDatas.h"
#include "config/army/MonsterDatas.h"
#include "config/hero/HeroDataTools.h"
#include "config/hero/HeroLevelCostTools.h"
#include "config/hero/HeroSkillDataTools.h"
#include "config/hero/HeroStarTools.h"
#include "config/items/GameItemTools.h"
#include "config/puzzle/VorlakEnemyTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/shop/ShopTools.h"
#include "config/shop/TreasureTools.h"
#include "config/shop/UserLevelTools.h"
#include "config/stage/ChapterDataTools.h"
#include "config/stage/StageBossIslandDataTools.h"
#include "config/stage/StageMapDataTools.h"
#include "engine/core/Resources.h"
#include "config/stage/StageMgr.h"
#include "tests/support/TempDir.h"

namespace qftest {

// Keep it as a fixture member or a local that outlives the code reading the tables. Since each
// object restores the root it found, nested ones must end in reverse order of creation.
class PlayerTables {
public:
    PlayerTables() {
        previousRoot_ = engine::Resources::Get().root();
        Put("GameSetting/GameSetting",
            R"({"IsDebugMode":true,"MaxHeroNum":3,"AdsBoxID":302,"ReporeSpecialBoxID":310,"FightMaxRound":10})");
        // The inventory tests use 7, 8, 77 and 999999 as ids outside this catalog, so none of them
        // may be added here. They also compare saved names and descriptions letter for letter,
        // including the missing desc of 50004, which is saved as an empty one.
        Put("GameItems/GameItems", R"([
            {"id":50002,"name":"金币","desc":"通用货币","type":4},
            {"id":50003,"name":"钻石","desc":"珍贵货币","type":4},
            {"id":50004,"name":"刷新道具","type":4},
            {"id":50005,"name":"万能块","type":4},
            {"id":60001,"name":"加特林队长碎片","type":4},
            {"id":60002,"name":"火枪手碎片","type":4},
            {"id":60003,"name":"盾兵碎片","type":4},
            {"id":61001,"name":"专属部件","type":4}])");
        Put("chapterdata", R"([{"id":0,"name":"序章"},{"id":1,"name":"第一章"},{"id":2,"name":"敬请期待"}])");
        // The rows differ in what they leave out or get wrong: stage 3 has a monsterID that is no
        // number, stage 103 names a map that mapdata lacks, and stage 105 has no LevelTreasure at
        // all, where others say -1.
        Put("levelplan", R"([
            {"id":1,"Chapter":0,"MapDataId":"m1","xp":10,"coin":100,"item":401,"LevelTreasure":-1,"monsterID":"3001","BossID":"2101,1","StageID":1,"BalancingPointID":1,"patch":11,"PerfectValue":601,"mapValue":3501},
            {"id":2,"Chapter":0,"MapDataId":"m2","xp":10,"coin":0,"item":401,"LevelTreasure":-1,"monsterID":"3001,2001,2001,2002"},
            {"id":3,"Chapter":0,"MapDataId":"m1","LevelTreasure":5,"monsterID":"x"},
            {"id":101,"Chapter":1,"MapDataId":"m1","LevelTreasure":-1,"monsterID":"3001"},
            {"id":102,"Chapter":1,"MapDataId":"m1","LevelTreasure":7,"monsterID":"3001"},
            {"id":103,"Chapter":1,"MapDataId":"nomap","LevelTreasure":-1,"monsterID":"3001"},
            {"id":104,"Chapter":1,"MapDataId":"m1","LevelTreasure":9,"monsterID":"3001"},
            {"id":105,"Chapter":1,"MapDataId":"m1","monsterID":"3001"}])");
        // The blockValue of m1 mixes ids that blockdata has (1 and 2) with an empty part, a letter
        // and 99, which has no row. Its MapData is five rows of ten with six cells set; m2 has
        // none.
        Put("mapdata", R"([
            {"id":"m1","name":"小岛","blockValue":"1,2,,x,99",
             "MapData":[[0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0],[0,1,0,0,0,1,0,0,0,0],[0,0,1,1,0,0,0,0,0,0],[0,1,0,0,1,0,0,0,0,0]]},
            {"id":"m2","name":"空岛","blockValue":""}])");
        Put("blockdata", R"([{"id":1,"BlockDataList":[[1]],"clan":1},{"id":2,"BlockDataList":[[1,1]],"clan":2,"monster":"2001,2"}])");
        // 2002 and 2101 carry no AttackValue, and only 3001 has a PrefabName.
        Put("monsterdata", R"([
            {"ID":2001,"Name":"海盗","HP":150,"AttackValue":15},{"ID":2002,"Name":"海盗头目","HP":300},
            {"ID":2101,"Name":"船长","HP":2000},{"ID":3001,"Name":"大猫","HP":600,"AttackValue":60,"PrefabName":1201}])");
        Put("Stage/StageBossIslandData", R"([{"id":1,"size":1}])");
        Put("userlevel", R"([{"id":1,"level":1,"xp":100},{"id":2,"level":2,"xp":150},{"id":3,"level":3,"xp":200}])");
        Put("shop", R"([{"ID":201,"goodsType":2,"priceType":2,"priceValue":20,"award":2000},
                        {"ID":301,"goodsType":3,"priceType":4,"priceValue":0,"award":50}])");
        // Only 401 and 310 have rows: the AdsBoxID 302 and the LevelTreasure values 5, 7 and 9
        // find nothing here.
        Put("Treasure", R"([{"id":401,"value":"60001,10,5","num":1},{"id":310,"value":"50003,1,20","num":1}])");
        // Only 8010 is linked all the way: its exclusive 7010 has a row below, while 7020 and 7030
        // have none. Its skill1 has a HeroSkill row and its skill2 does not. The MaxStar 9 of 8030
        // lies beyond the three stars of heroStar.
        Put("hero", R"([
            {"Id":8010,"HeroName":"加特林队长","HP":100,"AttackValue":10,"DefenseValue":10,"exclusive":7010,"InitialStar":1,"MaxStar":3,"Grow":0.1,"itemId":60001,"Unlock":10,"skill1":9011,"skill2":9012,"notuer":1},
            {"Id":8020,"HeroName":"火枪手","HP":80,"AttackValue":12,"DefenseValue":5,"exclusive":7020,"InitialStar":1,"MaxStar":2,"Grow":0.1,"itemId":60002,"Unlock":10},
            {"Id":8030,"HeroName":"盾兵","HP":200,"AttackValue":5,"DefenseValue":20,"exclusive":7030,"InitialStar":2,"MaxStar":9,"Grow":0.1,"itemId":60003,"Unlock":20}])");
        // Levels 1..29: stars 1 (levels 1-9), 2 (10-19), 3 (20-29); no row for star 9.
        std::string costs = "[";
        // Integer division gives the star: 9 / 10 + 1 is 1, 10 / 10 + 1 is 2, 29 / 10 + 1 is 3.
        // The comma goes before each row but the first, which keeps the array valid JSON.
        for (int level = 1; level <= 29; ++level)
            costs += (level > 1 ? "," : "") + std::string("{\"ID\":") + std::to_string(level) + ",\"level\":" +
                     std::to_string(level) + ",\"Star\":" + std::to_string(level / 10 + 1) + ",\"coin\":" +
                     std::to_string(100 * level) + "}";
        Put("heroLevelCost", costs + "]");
        Put("heroStar", R"([
            {"ID":1,"star":1,"item":10,"Quality":1,"ArmyValue":3,"Grow":0.2},
            {"ID":2,"star":2,"item":20,"Quality":2,"ArmyValue":4,"Grow":0.3},
            {"ID":3,"star":3,"item":40,"Quality":4,"ArmyValue":5,"Grow":0.5}])");
        Put("HeroSkill", R"([{"ID":9011,"skillType":1,"CD":5}])");
        Put("exclusive", R"([{"id":7010,"name":"专属","unclock":3,"itemId":61001}])");
        // The root moves before the reset, so a table that loads from here on finds the new files.
        engine::Resources::Get().SetRoot(folder_.path());
        ResetTables();
    }
    // This body runs before folder_ is destroyed, so the root has left the folder by the time it
    // goes.
    ~PlayerTables() {
        ResetTables();
        engine::Resources::Get().SetRoot(previousRoot_);
    }

    // Replaces one table ("levelplan", ...) before the next test step loads it.
    void Put(const std::string& path, const std::string& text) {
        // A path may hold a folder of its own, as "Stage/StageBossIslandData" does, so the parent
        // is created each time. The unnamed stream closes at the end of its statement, so the text
        // is on file when Put returns; an earlier file of that name is replaced whole.
        const auto file = folder_.path() / "Json" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Drops what the singletons have loaded and leaves the files alone. A table singleton added to
    // the tests belongs in this list, or it carries one test's rows into the next.
    static void ResetTables() {
        GameSettingTools::ResetForTests();
        GameItemTools::ResetForTests();
        ChapterDataTools::ResetForTests();
        StageMapDataTools::ResetForTests();
        BlockDatas::ResetForTests();
        MonsterDatas::ResetForTests();
        VorlakEnemyTools::ResetForTests();
        VorlakHeroExclusiveTools::ResetForTests();
        StageBossIslandDataTools::ResetForTests();
        UserLevelTools::ResetForTests();
        TreasureTools::ResetForTests();
        ShopTools::ResetForTests();
        StageMgr::ResetForTests();
        ResetHeroTables();
    }
    // Enough after a Put of hero, level cost, star or skill rows. VorlakHeroExclusiveTools is not
    // in this group; ResetTables clears it.
    static void ResetHeroTables() {
        HeroDataTools::ResetForTests();
        HeroLevelCostTools::ResetForTests();
        HeroStarTools::ResetForTests();
        HeroSkillDataTools::ResetForTests();
    }

private:
    TempDir folder_;
    std::filesystem::path previousRoot_;
};

}  // namespace qftest

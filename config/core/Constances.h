/*
 * Gathers fixed resource keys as compile-time C strings in a struct that is never filled with data
 * of its own. A table's singleton hands its key to TableLoader while it initialises, as
 * GuideStepTools::Init does, and the rows stay in that singleton. The table keys carry no file
 * extension, and their letter case varies from one to the next, so copy each exactly as the
 * resource is named.
 */
#pragma once
// Named resource paths, table paths and save-file names, each used in one place of the game.
// Only values the game has fixed are here; the owners of other paths keep their literals.
struct Constances {
    // Rule tables.
    static constexpr const char* GameSettingTool_GameSettingJsonPath = "Json/GameSetting/GameSetting";
    static constexpr const char* GameItemTools_GameItemsJsonPath = "Json/GameItems/GameItems";
    // Holds the island corner pieces that ItemDatas looks up, despite the general file name.
    static constexpr const char* ItemDatas_ModeJsonPath = "Json/mode";
    static constexpr const char* ChapterData_JsonPath = "Json/chapterdata";
    // Ends in a slash because it is a prefix, not a table: the rest of the path is joined straight
    // on.
    static constexpr const char* ChapterJsonBase = "Json/chapter/";
    // Lies inside ChapterJsonBase, so "region" is taken as a name under that folder.
    static constexpr const char* RangeChapterJsonBase = "Json/chapter/region/";
    static constexpr const char* StageBossIslandDataTools_JsonPath = "Json/Stage/StageBossIslandData";
    static constexpr const char* StageMgr_LevelplanPath = "Json/levelplan";
    static constexpr const char* BalanceDatas_JsonPath = "Json/BalancingPoint";
    static constexpr const char* PlayerStageInfo_JsonPath = "Json/mapdata";
    static constexpr const char* ShopTools_ShopJsonPath = "Json/shop";
    static constexpr const char* TreasureTools_TreasureJsonPath = "Json/Treasure";
    static constexpr const char* UserLevelTools_UserLevelJsonPath = "Json/userlevel";
    static constexpr const char* ArmyDatas_JsonPath = "Json/Armydata";
    // Read in two shapes, MonsterData and VorlakEnemyItem, so renaming a shared column affects
    // both game modes.
    static constexpr const char* MonsterDatas_JsonPath = "Json/monsterdata";
    static constexpr const char* BlockDatas_JsonPath = "Json/blockdata";
    // Needs a row with id 999, otherwise GetToolBlockDataItem returns null.
    static constexpr const char* BaseBlockDataTools_BaseDataJsonPath = "Json/basedata";
    static constexpr const char* CarDataTools_cardataJsonPath = "Json/cardata";
    static constexpr const char* BagJsonPath = "Json/bag";
    static constexpr const char* VorlakHeroExclusiveTools_JsonPath = "Json/exclusive";
    static constexpr const char* EatDialog_EatDialogJsonPath = "Json/Dialog/EatDialog";
    static constexpr const char* GuideStep_GuideStepsJsonPath = "Json/Guide/GuideSteps";
    static constexpr const char* HeroDataTools_HeroJsonPath = "Json/hero";
    // The columns "Star" and "coin" fill requireStar and costGold.
    static constexpr const char* HeroLevelCostTools_HeroLevelCostJsonPath = "Json/heroLevelCost";
    static constexpr const char* HeroSkillDataTools_HeroSkillJsonPath = "Json/HeroSkill";
    static constexpr const char* HeroStar_HeroStarJsonPath = "Json/heroStar";

    // Save files.
    static constexpr const char* PlayerStageInfo_PlayerDataPath = "PlayerData";
    // Changing a save name leaves progress stored under the old name unread.
    static constexpr const char* KnapsackCtl_KnapsackPath = "Knapsack";
    static constexpr const char* PlayerHeroDataCtl_PlayerHeroDataPath = "PlayerHeroData";
    static constexpr const char* VorlakBlockBagCtl_VorlakBlockBagPath = "VorlakBlockBag";
    static constexpr const char* VorlakBlockBagCtl_VorlakTotalBlockBagPath = "VorlakTotalBlockBag";

    // Common icons.
    static constexpr const char* CommonUI_GoldIconSpritePath = "Textures/icon/100";
    static constexpr const char* CommonUI_DiamondIconSpritePath = "Textures/icon/200";
    static constexpr const char* CommonUI_PowerIconSpritePath = "Textures/icon/300";
    // The numbers don't follow the order here: the dog is 006 and the tank 002.
    static constexpr const char* Report_ArmyIconSpritePath = "Textures/icon/icon_soldier001";
    static constexpr const char* Report_DogIconSpritePath = "Textures/icon/icon_soldier006";
    static constexpr const char* Report_TankIconSpritePath = "Textures/icon/icon_soldier002";
};

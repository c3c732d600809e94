#pragma once
// The global tuning values and the debug switch: one JSON object.
struct GameSetting {
    float ShowReportWindowDelay = 0;
    float MinLoadingTime = 0;
    float BossFightMaxPower = 0;
    float BossFightRecoveryStep = 0;
    float BossFightInitEnergy = 0;
    float WarningDelay = 0;
    bool IsDebugMode = false;
    int UnlockSoldierLevel = 0;
    int UnlockMachineLevel = 0;
    int UnlockTankLevel = 0;
    int MaxHeroNum = 0;
    int AdsBoxID = 0;
    int ReporeSpecialBoxID = 0;
    int GetToolBlocksNumByAds = 0;
    int GetReflashToolNumByAds = 0;
    float FightMaxRound = 0;
    float CatWantEatCdTime = 0;
    // The puzzle board's bonus on every hero value per used cell; a table without the key keeps
    // the game's own 1 % per cell.
    float BoardBonusPerCell = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("ShowReportWindowDelay", ShowReportWindowDelay);
        v("MinLoadingTime", MinLoadingTime);
        v("BossFightMaxPower", BossFightMaxPower);
        v("BossFightRecoveryStep", BossFightRecoveryStep);
        v("BossFightInitEnergy", BossFightInitEnergy);
        v("WarningDelay", WarningDelay);
        v("IsDebugMode", IsDebugMode);
        v("UnlockSoldierLevel", UnlockSoldierLevel);
        v("UnlockMachineLevel", UnlockMachineLevel);
        v("UnlockTankLevel", UnlockTankLevel);
        v("MaxHeroNum", MaxHeroNum);
        v("AdsBoxID", AdsBoxID);
        v("ReporeSpecialBoxID", ReporeSpecialBoxID);
        v("GetToolBlocksNumByAds", GetToolBlocksNumByAds);
        v("GetReflashToolNumByAds", GetReflashToolNumByAds);
        v("FightMaxRound", FightMaxRound);
        v("CatWantEatCdTime", CatWantEatCdTime);
        v("BoardBonusPerCell", BoardBonusPerCell);
    }
};

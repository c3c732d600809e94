#pragma once
// Owner of the one GameSetting record; each value is a read-only property of the same name. A
// missing or broken settings file leaves every value 0/false (logged), so debug mode is off.
#include "config/settings/GameSetting.h"
#include "framework/core/SingletonBase.h"

class GameSettingTools : public net::quillfen::SingletonBase<GameSettingTools> {
public:
    const GameSetting& gameSetting() const { return gameSetting_; }

    float ShowReportWindowDelay() const { return gameSetting_.ShowReportWindowDelay; }
    float MinLoadingTime() const { return gameSetting_.MinLoadingTime; }
    float BossFightMaxPower() const { return gameSetting_.BossFightMaxPower; }
    float BossFightRecoveryStep() const { return gameSetting_.BossFightRecoveryStep; }
    float BossFightInitEnergy() const { return gameSetting_.BossFightInitEnergy; }
    float WarningDelay() const { return gameSetting_.WarningDelay; }
    bool IsDebugMode() const { return gameSetting_.IsDebugMode; }
    int UnlockSoldierLevel() const { return gameSetting_.UnlockSoldierLevel; }
    int UnlockMachineLevel() const { return gameSetting_.UnlockMachineLevel; }
    int UnlockTankLevel() const { return gameSetting_.UnlockTankLevel; }
    int MaxHeroNum() const { return gameSetting_.MaxHeroNum; }
    int AdsBoxID() const { return gameSetting_.AdsBoxID; }
    int ReporeSpecialBoxID() const { return gameSetting_.ReporeSpecialBoxID; }
    int GetToolBlocksNumByAds() const { return gameSetting_.GetToolBlocksNumByAds; }
    int GetReflashToolNumByAds() const { return gameSetting_.GetReflashToolNumByAds; }
    float FightMaxRound() const { return gameSetting_.FightMaxRound; }
    float CatWantEatCdTime() const { return gameSetting_.CatWantEatCdTime; }
    float BoardBonusPerCell() const { return gameSetting_.BoardBonusPerCell; }

private:
    friend class net::quillfen::SingletonBase<GameSettingTools>;
    GameSettingTools() = default;
    // Must not log through DebugTools: that would ask this very table while it is being created.
    void Init() override;

    GameSetting gameSetting_;
};

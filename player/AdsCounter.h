#pragma once
// Per-name daily counters of advertisement views. A later date than the last check (also one
// reached while the game runs) sets every known count to the daily allowance; a clock set back
// gives nothing. The record is saved on every change and at pause/quit.
#include <string>
#include <string_view>

#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "player/PlayerAdsNumData.h"

class AdsCounter : public net::quillfen::SingletonBase<AdsCounter>, public engine::Trackable {
public:
    const std::string playerAdsDataName = "PlayerAdsData";
    static constexpr int DailyCount = 10;

    // The count stored for `name`; a name seen for the first time starts at `defaultNum`.
    int GetAdsNum(std::string_view name, int defaultNum);
    void ChangeAdsNum(std::string_view name, int changeNum);

    void LoadPlayerData();
    void SavePlayerData();
    // Starts a new day when the date is later than at the last check; true if it did.
    bool CheckTime();

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    const PlayerAdsNumData& data() const { return playerAdsNumData; }

private:
    friend class net::quillfen::SingletonBase<AdsCounter>;
    AdsCounter() = default;
    void Init() override;

    PlayerAdsNumData playerAdsNumData;
};

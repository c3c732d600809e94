#pragma once
// Per-name daily counters of advertisement views. A new day of the year sets every known count
// to the daily allowance; the record is saved on every change and at pause/quit.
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
    // Starts a new day when the day of the year has changed since the last check.
    void CheckTime();

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    const PlayerAdsNumData& data() const { return playerAdsNumData; }

private:
    friend class net::quillfen::SingletonBase<AdsCounter>;
    AdsCounter() = default;
    void Init() override;

    PlayerAdsNumData playerAdsNumData;
};

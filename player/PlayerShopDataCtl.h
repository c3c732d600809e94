#pragma once
// Owns the shop state: daily allowances of advertised offers, the free diamond chest's timer,
// the advertised/free chest alternation and the count of diamond chests bought. Every change is
// written through; the log-off stamp is refreshed every few seconds of running time and at
// pause/quit, and it decides the daily reset at the next start.
#include <string>

#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "player/PlayerShopData.h"

class PlayerShopDataCtl : public net::quillfen::SingletonBase<PlayerShopDataCtl>, public engine::Trackable {
public:
    const std::string PlayerShopDataName = "PlayerShopData";

    int GetDiamonByAdsNum() const { return playerShopData.GetDiamonByAdsNum; }
    int GetAdsBoxNum() const { return playerShopData.GetHeroByAdsNum; }
    int GetClassicBoxByAdsNum() const { return playerShopData.GetClassicBoxByAdsNum; }
    int GetClassicBoxNum() const { return playerShopData.GetDiamonBoxNum; }
    bool IsNextAdsBoxFree() const { return playerShopData.IsNextAdsFree; }

    // Seconds since the stamp: positive once it has passed (ready), negative while waiting.
    double GetDiamonByAdsCdTime() const;
    double GetAdsBoxCdTime() const;
    double GetFreeDiamondBoxCdTime() const;

    void GetDiamonByAds();
    void GetAdsBox();
    void GetFreeAdsBox();
    void GetClassicBoxByAds();
    void GetClassicBox();
    void GetFreeDiamondBox();
    void DiamonBoxFreeNow();
    void ChangeNextAdsBoxFreeMode(bool isFree);

    // The treasure a diamond chest holds after `boxesBought` diamond chests today.
    static int ClassicBoxTreasureID(int boxesBought);

    // Running time in seconds, unscaled so that a paused game (time scale 0) still stamps. Runs
    // every frame once the controller exists in a running world.
    void Tick(float unscaledDeltaSeconds);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    const PlayerShopData& data() const { return playerShopData; }

    static constexpr int DailyAllowance = 5;
    static constexpr double OfferCoolDownSeconds = 5 * 60;
    static constexpr int FreeDiamondBoxDays = 2;

private:
    friend class net::quillfen::SingletonBase<PlayerShopDataCtl>;
    PlayerShopDataCtl() = default;
    void Init() override;
    void Save();
    void StampLogOff();
    // True when the free chest's wait had to be brought back to its length (a clock set back).
    bool KeepFreeChestWait(engine::DateTime now);
    // Resets for a new day when `now` is on a later date than the log-off stamp; true if it did.
    bool StartNewDayIfDue(engine::DateTime now);
    void OnFrame();

    PlayerShopData playerShopData;
    float currentTime = 0;
    float checkTime = 5;
};

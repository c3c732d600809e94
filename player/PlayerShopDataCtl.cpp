#include "player/PlayerShopDataCtl.h"

#include <algorithm>

#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "player/PlayerClock.h"
#include "player/PlayerDataTools.h"
#include "player/ShopOffers.h"

void PlayerShopDataCtl::Init() {
    if (engine::World::HasCurrent()) {
        auto& mono = net::quillfen::MonoTools::Instance();
        mono.AddUpdateEventListener(engine::Action(this, &PlayerShopDataCtl::OnFrame));
        // The quit list also runs when the game is paused.
        mono.AddApplicationQuitEventListener(engine::Action(this, &PlayerShopDataCtl::OnApplicationQuit));
    }
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<PlayerShopData>(PlayerShopDataName);
    const engine::DateTime now = PlayerClock::Now();
    if (!loaded) {
        playerShopData = PlayerShopData{};
        playerShopData.NextFreeDiamondBoxTime = now.AddDays(FreeDiamondBoxDays);
        // Stamped at once: a first session shorter than one stamp period would otherwise leave
        // year 1 here, and the next start would count as a new day and hand out a fresh allowance.
        playerShopData.PlayerLogOffTime = now;
        Save();
        return;
    }
    playerShopData = *loaded;
    if (!StartNewDayIfDue(now) && KeepFreeChestWait(now)) Save();
}

bool PlayerShopDataCtl::StartNewDayIfDue(engine::DateTime now) {
    if (!PlayerClock::IsLaterDay(now, playerShopData.PlayerLogOffTime)) return false;
    // A new day: fresh allowances, and every stamp back to year 1 (the free chest is ready) -
    // except the log-off stamp, which is today: left at year 1 until the first periodic stamp,
    // a restart within seconds would count as yet another day and hand out the allowances again.
    playerShopData = PlayerShopData{};
    playerShopData.PlayerLogOffTime = now;
    Save();
    return true;
}

void PlayerShopDataCtl::Save() { PlayerDataTools::Instance().SavePlayerData(playerShopData, PlayerShopDataName); }

double PlayerShopDataCtl::GetDiamonByAdsCdTime() const {
    return PlayerClock::Now().SecondsSince(playerShopData.GetDiamonByAdsNextTime);
}
double PlayerShopDataCtl::GetAdsBoxCdTime() const {
    return PlayerClock::Now().SecondsSince(playerShopData.GetHeroByAdsNextTime);
}
double PlayerShopDataCtl::GetFreeDiamondBoxCdTime() const {
    // Never more than the whole wait, whatever the clock did (see KeepFreeChestWait).
    return std::max(PlayerClock::Now().SecondsSince(playerShopData.NextFreeDiamondBoxTime), -FreeDiamondBoxDays * 86400.0);
}

bool PlayerShopDataCtl::KeepFreeChestWait(engine::DateTime now) {
    // A clock set back would stretch the free chest's wait past its length; the wait left is then
    // the whole wait from now, and it is kept like that.
    const engine::DateTime latest = now.AddDays(FreeDiamondBoxDays);
    if (!(playerShopData.NextFreeDiamondBoxTime > latest)) return false;
    playerShopData.NextFreeDiamondBoxTime = latest;
    return true;
}

void PlayerShopDataCtl::GetDiamonByAds() {
    playerShopData.GetDiamonByAdsNum -= 1;
    playerShopData.GetDiamonByAdsNextTime = PlayerClock::Now().AddSeconds(OfferCoolDownSeconds);
    Save();
}

void PlayerShopDataCtl::GetAdsBox() {
    playerShopData.GetHeroByAdsNum -= 1;
    playerShopData.GetHeroByAdsNextTime = PlayerClock::Now().AddSeconds(OfferCoolDownSeconds);
    Save();
}

void PlayerShopDataCtl::GetFreeAdsBox() {
    playerShopData.GetHeroByAdsNextTime = PlayerClock::Now().AddSeconds(OfferCoolDownSeconds);
    Save();
}

void PlayerShopDataCtl::GetClassicBoxByAds() {
    playerShopData.GetClassicBoxByAdsNum -= 1;
    Save();
}

void PlayerShopDataCtl::GetClassicBox() {
    playerShopData.GetDiamonBoxNum += 1;
    Save();
}

void PlayerShopDataCtl::GetFreeDiamondBox() {
    playerShopData.NextFreeDiamondBoxTime = PlayerClock::Now().AddDays(FreeDiamondBoxDays);
    Save();
}

void PlayerShopDataCtl::DiamonBoxFreeNow() {
    playerShopData.NextFreeDiamondBoxTime = PlayerClock::Now();
    Save();
}

void PlayerShopDataCtl::ChangeNextAdsBoxFreeMode(bool isFree) {
    playerShopData.IsNextAdsFree = isFree;
    Save();
}

int PlayerShopDataCtl::ClassicBoxTreasureID(int boxesBought) {
    if (boxesBought < 10) return ShopOffers::FreeDiamondBoxTreasure;  // the first rung is the free chest's treasure
    if (boxesBought < 15) return 304;
    if (boxesBought < 30) return 305;
    if (boxesBought < 50) return 306;
    return 307;
}

void PlayerShopDataCtl::StampLogOff() {
    const engine::DateTime now = PlayerClock::Now();
    if (StartNewDayIfDue(now)) return;
    // A clock set back never moves the stamp back, or the day it names would come round again.
    if (now > playerShopData.PlayerLogOffTime) playerShopData.PlayerLogOffTime = now;
    Save();
}

void PlayerShopDataCtl::Tick(float unscaledDeltaSeconds) {
    // Midnight passing while the game runs resets at once, not at the next start.
    const engine::DateTime now = PlayerClock::Now();
    if (!StartNewDayIfDue(now) && KeepFreeChestWait(now)) Save();
    currentTime += unscaledDeltaSeconds;
    if (currentTime > checkTime) {
        currentTime = 0;
        StampLogOff();
    }
}

void PlayerShopDataCtl::OnFrame() {
    if (engine::World::HasCurrent()) Tick(engine::World::Current().time().unscaledDeltaTime);
}

void PlayerShopDataCtl::OnApplicationPause(bool paused) {
    if (paused) StampLogOff();
}

void PlayerShopDataCtl::OnApplicationQuit() { StampLogOff(); }

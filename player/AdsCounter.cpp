#include "player/AdsCounter.h"

#include <limits>

#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "player/PlayerClock.h"
#include "player/PlayerDataTools.h"

void AdsCounter::Init() {
    // The quit list also runs when the game is paused.
    if (engine::World::HasCurrent())
        net::quillfen::MonoTools::Instance().AddApplicationQuitEventListener(engine::Action(this, &AdsCounter::OnApplicationQuit));
    LoadPlayerData();
}

void AdsCounter::LoadPlayerData() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<PlayerAdsNumData>(playerAdsDataName);
    if (!loaded) {
        // Nothing to keep yet: written at the first change or when the game pauses or quits.
        playerAdsNumData = PlayerAdsNumData{PlayerClock::Now(), {}};
        return;
    }
    playerAdsNumData = std::move(*loaded);
    CheckTime();
}

void AdsCounter::SavePlayerData() {
    PlayerDataTools::Instance().SavePlayerData(playerAdsNumData, playerAdsDataName);
}

bool AdsCounter::CheckTime() {
    const engine::DateTime now = PlayerClock::Now();
    if (!PlayerClock::IsLaterDay(now, playerAdsNumData.lastTime)) return false;
    for (auto& [name, count] : playerAdsNumData.data) count = DailyCount;
    playerAdsNumData.lastTime = now;
    SavePlayerData();
    return true;
}

int AdsCounter::GetAdsNum(std::string_view name, int defaultNum) {
    CheckTime();  // a session running past midnight reads the new day's counts
    auto it = playerAdsNumData.data.find(std::string(name));
    if (it != playerAdsNumData.data.end()) return it->second;
    playerAdsNumData.data.emplace(std::string(name), defaultNum);
    SavePlayerData();
    return defaultNum;
}

void AdsCounter::ChangeAdsNum(std::string_view name, int changeNum) {
    CheckTime();
    int& count = playerAdsNumData.data[std::string(name)];
    // Saturates instead of wrapping round to a huge or negative count.
    int64_t sum = int64_t(count) + changeNum;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    count = static_cast<int>(sum);
    SavePlayerData();
}

void AdsCounter::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}

void AdsCounter::OnApplicationQuit() {
    // The day changed during the session: reset now, or stamping it would hide the new day.
    if (CheckTime()) return;
    const engine::DateTime now = PlayerClock::Now();
    // A clock set back never moves the stamp back, or the day it names would come round again.
    if (now > playerAdsNumData.lastTime) playerAdsNumData.lastTime = now;
    SavePlayerData();
}

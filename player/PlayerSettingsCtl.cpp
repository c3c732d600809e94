/*
 * Init fills `settings` from the saved record or from defaults; each setter then compares, assigns
 * and saves the whole record, so a value already in force costs no write.
 */
#include "player/PlayerSettingsCtl.h"

#include "engine/core/Log.h"
#include "player/PlayerDataTools.h"

void PlayerSettingsCtl::Init() {
    auto loaded = PlayerDataTools::Instance().LoadPlayerData<PlayerSettings>(PlayerSettingsName);
    if (!loaded) {
        settings = PlayerSettings{};
        return;  // written on the first change; nothing to lose until then
    }
    settings = *loaded;
    // A stored 3 becomes 1 in memory only; the saved record keeps 3 until a setter makes a real
    // change.
    if (settings.battleSpeed != 1 && settings.battleSpeed != 2) settings.battleSpeed = 1;
}

void PlayerSettingsCtl::Save() { PlayerDataTools::Instance().SavePlayerData(settings, PlayerSettingsName); }

void PlayerSettingsCtl::SetMusicOn(bool on) {
    if (settings.musicOn == on) return;
    settings.musicOn = on;
    Save();
}

void PlayerSettingsCtl::SetSoundOn(bool on) {
    if (settings.soundOn == on) return;
    settings.soundOn = on;
    Save();
}

void PlayerSettingsCtl::SetBattleSpeed(int speed) {
    // Checked before the assignment, so a refused speed leaves the current one running.
    if (speed != 1 && speed != 2) {
        engine::Log::Error("对战速度只能是 1 或 2，收到 " + std::to_string(speed));
        return;
    }
    if (settings.battleSpeed == speed) return;
    settings.battleSpeed = speed;
    Save();
}

#pragma once
// Owns the player's switches (PlayerSettings). Every change is written through at once; screens
// read the state when they open.
#include <string>

#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "player/PlayerSettings.h"

class PlayerSettingsCtl : public net::quillfen::SingletonBase<PlayerSettingsCtl>, public engine::Trackable {
public:
    const std::string PlayerSettingsName = "PlayerSettings";

    bool IsMusicOn() const { return settings.musicOn; }
    bool IsSoundOn() const { return settings.soundOn; }
    int BattleSpeed() const { return settings.battleSpeed == 2 ? 2 : 1; }

    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    // Values other than 1 and 2 are refused (logged) and change nothing.
    void SetBattleSpeed(int speed);

    const PlayerSettings& data() const { return settings; }

private:
    friend class net::quillfen::SingletonBase<PlayerSettingsCtl>;
    PlayerSettingsCtl() = default;
    void Init() override;
    void Save();

    PlayerSettings settings;
};

#pragma once
// What the game calls for sound: music tracks and effects by name, mapped to clips under
// "Audio/BGM/" and "Audio/SE/" (the value name is the clip name).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioTools.h"
#include "framework/core/SingletonBase.h"

enum class BGM : int32_t { BGM_game = 0, BGM_BOSS = 1, BGM_main = 2, BGM_block = 3, BGM_fight = 4 };

enum class SE : int32_t {
    None = 0, BossIslandBreak = 1, IslandDown = 2, ElectricAttack = 3, BulletAttack = 4, TankPlaneAttack = 5,
    BossFireAttack = 6, boss1Attack = 7, BOSS_2attack = 8, Warning = 9, CreateSoldier = 10, Complete = 11,
    StageSuccess = 12, StageFail = 13, userLevelUp = 14, Herolevelup = 15, GatliAttack = 16, HPcure = 17,
    ElectricSkill = 18, guide_0 = 19, guide_1 = 20, guide_2 = 21, guide_3 = 22, guide_4 = 23, guide_5 = 24,
    SE_UI_Button = 25,
};

// The clip name of a value; empty for a value outside the enumeration (from bad template data).
std::string_view BGMName(BGM bgm);
std::string_view SEName(SE se);

class AudioMgr : public net::quillfen::SingletonBase<AudioMgr> {
public:
    using SourceCallback = net::quillfen::AudioTools::SourceCallback;

    // Stops the music, then plays the track, looping (always restarts, even the same track).
    void PlayBGM(BGM bgm);
    void StopBGM();
    // Nothing for None or an unknown value; Warning also prints "Warning".
    void PlaySE(SE se, bool isLoop = false, SourceCallback callBack = {});
    void PlaySE(std::string_view sePath, bool isLoop = false, SourceCallback callBack = {});
    void PlaySE(std::shared_ptr<engine::AudioClip> audioClip);

private:
    friend class net::quillfen::SingletonBase<AudioMgr>;
    AudioMgr() = default;
};

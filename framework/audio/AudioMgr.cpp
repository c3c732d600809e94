/*
 * Turns music and effect values into clip names through two tables and hands the playing to
 * AudioTools, which holds the sources. A value goes through its name function first; an empty name
 * means it is out of range, so it is logged and nothing is played. The overloads that take a path
 * or a clip skip this check and pass their argument straight on.
 */
#include "framework/audio/AudioMgr.h"

#include <array>

#include "engine/core/Log.h"

namespace {
// Indexed by the enum's number, so the order must match BGM in the header.
constexpr std::array<std::string_view, 5> kBGM{"BGM_game", "BGM_BOSS", "BGM_main", "BGM_block", "BGM_fight"};
// Same rule for SE: Warning is 9 and picks the tenth entry; "None" holds index 0 so that the rest
// line up.
constexpr std::array<std::string_view, 26> kSE{
    "None", "BossIslandBreak", "IslandDown", "ElectricAttack", "BulletAttack", "TankPlaneAttack", "BossFireAttack",
    "boss1Attack", "BOSS_2attack", "Warning", "CreateSoldier", "Complete", "StageSuccess", "StageFail", "userLevelUp",
    "Herolevelup", "GatliAttack", "HPcure", "ElectricSkill", "guide_0", "guide_1", "guide_2", "guide_3", "guide_4",
    "guide_5", "SE_UI_Button"};
}  // namespace

std::string_view BGMName(BGM bgm) {
    const auto i = static_cast<int32_t>(bgm);
    return i >= 0 && i < static_cast<int32_t>(kBGM.size()) ? kBGM[i] : std::string_view();
}

std::string_view SEName(SE se) {
    const auto i = static_cast<int32_t>(se);
    return i >= 0 && i < static_cast<int32_t>(kSE.size()) ? kSE[i] : std::string_view();
}

void AudioMgr::PlayBGM(BGM bgm) {
    const std::string_view name = BGMName(bgm);
    // Leaving before the stop below means an unknown value does not interrupt the current track.
    if (name.empty()) {
        engine::Log::Error("未知的背景音乐: " + std::to_string(static_cast<int32_t>(bgm)));
        return;
    }
    net::quillfen::AudioTools::Instance().StopBackgroundMusic();
    net::quillfen::AudioTools::Instance().PlayBackgroundMusicFromResource(name);
}

void AudioMgr::StopBGM() { net::quillfen::AudioTools::Instance().StopBackgroundMusic(); }

void AudioMgr::PlaySE(SE se, bool isLoop, SourceCallback callBack) {
    if (se == SE::None) return;
    const std::string_view name = SEName(se);
    if (name.empty()) {
        engine::Log::Error("未知的音效: " + std::to_string(static_cast<int32_t>(se)));
        return;
    }
    if (se == SE::Warning) engine::Log::Info("Warning");
    net::quillfen::AudioTools::Instance().PlaySoundFromResource(name, isLoop, std::move(callBack));
}

void AudioMgr::PlaySE(std::string_view sePath, bool isLoop, SourceCallback callBack) {
    net::quillfen::AudioTools::Instance().PlaySoundFromResource(sePath, isLoop, std::move(callBack));
}

void AudioMgr::PlaySE(std::shared_ptr<engine::AudioClip> audioClip) {
    net::quillfen::AudioTools::Instance().PlaySound(std::move(audioClip), false);
}

/*
 * Shows the saved music and sound switches as two toggles and carries a change through to the
 * audio. A toggle calls SetMusic or SetSound, which saves the value, sets the volumes from the
 * saved state and rewrites the labels. The audio and the labels both read PlayerSettingsCtl, so
 * saving has to come first.
 */
#include "ui/island/SettingsWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioTools.h"
#include "player/PlayerSettingsCtl.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(SettingsWindow);

void SettingsWindow::ApplySavedSwitches() {
    auto& s = PlayerSettingsCtl::Instance();
    auto& audio = net::quillfen::AudioTools::Instance();
    audio.bgMusicVolume = s.IsMusicOn() ? 1.0f : 0.0f;
    audio.soundVolume = s.IsSoundOn() ? 1.0f : 0.0f;
    // The music source that exists already is given the new volume as well, so a running track
    // goes silent or comes back without being restarted.
    if (engine::AudioSource* music = audio.bgMusicAudioSource.get()) music->setVolume(audio.bgMusicVolume);
}

void SettingsWindow::Awake() {
    UIBase::Awake();
    auto& s = PlayerSettingsCtl::Instance();
    // The toggles take their saved state without notifying and before the listeners are added, so
    // opening the panel does not count as a change.
    if (engine::Toggle* t = GetSavedComponent<engine::Toggle>("tog_Music")) t->SetIsOnWithoutNotify(s.IsMusicOn());
    if (engine::Toggle* t = GetSavedComponent<engine::Toggle>("tog_Sound")) t->SetIsOnWithoutNotify(s.IsSoundOn());
    AddOnToggleValueChange("tog_Music", engine::ActionT<bool>::Bind(this, "music", [this](bool on) { SetMusic(on); }));
    AddOnToggleValueChange("tog_Sound", engine::ActionT<bool>::Bind(this, "sound", [this](bool on) { SetSound(on); }));
    AddClickListener("btn_CloseSettings", [this] { engine::Object::Destroy(gameObject()); });
    ShowSwitches();
}

// The switch says what it is now, not what it does.
void SettingsWindow::ShowSwitches() {
    auto& s = PlayerSettingsCtl::Instance();
    for (auto [name, on] : {std::pair{"tog_Music", s.IsMusicOn()}, std::pair{"tog_Sound", s.IsSoundOn()}})
        if (engine::Toggle* t = GetSavedComponent<engine::Toggle>(name))
            UITools::SetText(t->gameObject(), "Label", on ? "开启" : "关闭");
}

void SettingsWindow::SetMusic(bool on) {
    PlayerSettingsCtl::Instance().SetMusicOn(on);
    ApplySavedSwitches();
    ShowSwitches();
}

void SettingsWindow::SetSound(bool on) {
    PlayerSettingsCtl::Instance().SetSoundOn(on);
    ApplySavedSwitches();
    ShowSwitches();
}

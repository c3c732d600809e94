#pragma once
// The settings panel: music and sound on or off. The switches are the player's saved ones
// (PlayerSettingsCtl), so they hold across restarts; a change is heard at once.
#include "framework/ui/UIBase.h"

class SettingsWindow : public net::quillfen::UIBase {
public:
    // Sets the music and effect volumes from the saved switches (at start-up and on change).
    static void ApplySavedSwitches();

protected:
    void Awake() override;

private:
    void SetMusic(bool on);
    void SetSound(bool on);
    void ShowSwitches();
};

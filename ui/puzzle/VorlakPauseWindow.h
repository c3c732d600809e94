#pragma once
// The puzzle stage's pause window: the game stands still behind it (time scale 0) until the
// player continues, restarts or leaves the stage.
#include "framework/ui/UIBase.h"

class VorlakPauseWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakPauseWindow> Instance;

    void Show();
    void Continue();
    void Restart();
    void Quit();

protected:
    void Awake() override;
    void OnDestroy() override;
};

#pragma once
// The pause window of a stage: go on, start the stage again, or leave for the map.
#include "framework/ui/UIBase.h"

class PauseWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<PauseWindow> Instance;

protected:
    void Awake() override;
};

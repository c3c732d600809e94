#pragma once
// Points at the stage map's GO button (guide 2 once stage 1 is won, guide 8 for a player who has
// won nothing yet). The controller ends it when a stage starts.
#include "tutorial/GuideBase.h"

class StartStageGuideStep : public GuideStepBasse {};

class StartStageGuide : public GuideBase {
public:
    void Init() override;
    // Shows the step on GO; skips the guide when GO is not on screen.
    void Point();
};

#pragma once
// Recruiting the first hero: the shop tab, the free chest (chest 301 hands over 加特林队长), the
// hero's card, then GO. The steps are rows of "Json/Guide/GuideSteps"; the player moves on by
// touching the hand, the rest of the screen waits under the mask (its skip button ends the guide).
#include "tutorial/GuideBase.h"
#include "tutorial/GuideScriptStep.h"

class GetHeroGuide : public GuideBase {
public:
    static constexpr int kHeroID = 8010;

    void Init() override;

private:
    void OnChestCollected();
};

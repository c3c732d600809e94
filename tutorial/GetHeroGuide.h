#pragma once
// Recruiting the first hero: the shop tab, the free chest (chest 301 hands over 加特林队长), the
// hero's card, then GO. The player moves on by touching the hand; the rest of the screen waits
// under the mask (its skip button ends the guide).
#include "tutorial/GuideBase.h"

namespace engine { class Button; }

class GetHeroGuideStep : public GuideStepBasse {
public:
    static constexpr int kHeroID = 8010;
    static constexpr int kTreasureID = 301;

    engine::Ref<engine::Button> handButton;
    int currentIndex = 0;

    void Init() override;
    void ShowGuideStep() override;
    void MoveToNextStep();

private:
    void OnChestCollected();
    void Point(const char* target);
};

class GetHeroGuide : public GuideBase {
public:
    void Init() override;
};

#pragma once
// The hero skill in stage 101's boss fight: the fight freezes, a guide hero lands on the player's
// island, its skill button appears and a hand points at it. Using the skill (or leaving the
// stage) ends the guide without marking it, so it comes back next time.
#include "tutorial/GuideBase.h"

class HeroShowGuideStep : public GuideStepBasse {
public:
    static constexpr int kHeroID = 8010;
    static constexpr float kWaitSeconds = 1;

    void ShowGuideStep() override;
    // Whether the guide lent the player the hero (and took it back).
    bool lentHero() const { return lentHero_; }

private:
    void BringInSkill();
    bool lentHero_ = false;
};

class HeroShowGuide : public GuideBase {
public:
    void Init() override;
    void ClearGuide() override;

protected:
    void OnEnable() override;

private:
    void OnReleaseHeroSkill(int heroID);
};

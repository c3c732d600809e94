#pragma once
// One hero-skill button of the boss fight: the hero's portrait under a cool-down overlay. A fresh
// button is ready 4 s into the boss fight, then waits the skill's full cool-down after each use.
#include "framework/ui/UIBase.h"

class StageHeroSkill : public net::quillfen::UIBase {
public:
    bool isSkillUsable = true;
    bool isSkillCanRelease = false;
    float totalCdTime = 0, currentCdTime = 0;
    int heroID = -1;

    // -1 or a hero not owned (or without a skill record) locks the button.
    void InitHeroSkill(int heroID, bool isGuide);
    void ReleaseSkill();
    void Lock();
    // One frame of the cool-down (only during the boss fight).
    void Tick(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnHeroDie(int id);
};

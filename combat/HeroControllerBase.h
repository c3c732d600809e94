#pragma once
// A unit that answers the hero-skill button: on "ReleaseHeroSkill" with its own id it plays its
// skill and, half a second later, strikes every fighting monster with its first skill. The hero
// models and the two monster models built on it add nothing.
#include <vector>

#include "combat/SolderControllerBase.h"

class HeroControllerBase : public SolderControllerBase {
public:
    void Event_ReleaseHeroSkill(int heroId);
    // The skill's blow on every fighting monster (what the 0.5 s task runs).
    void ApplySkillDamage(int heroId);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<int> skillTasks_;
};

class Hero001 : public HeroControllerBase {};
class Hero002 : public HeroControllerBase {};
class Hero003 : public HeroControllerBase {};
class Hero004 : public HeroControllerBase {};
class Hero005 : public HeroControllerBase {};
class enemy001 : public HeroControllerBase {};
class enemy002 : public HeroControllerBase {};

#pragma once
// Receives the events placed in a fighter's animation clips and hands them to its unit: the
// damage moments of a strike, its end, a fallen hero's last frame, camera shakes, the enemy's
// slow-motion death and plain bus keys.
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VorlakFightUnitBase;

class VorlakAnimationEvent : public engine::Component {
public:
    engine::Ref<VorlakFightUnitBase> fightUnitController;

    void AnimationStep(const std::string& Key);
    void SoldierAttackAnimationStep();
    void AttackOrSkillFinished(float time);
    // Float parameter: weight in percent; int: hit type; text: the last-event flag as an integer.
    void Damage(const engine::AnimationEvent& e);
    void HeroDie();
    void ShakeCamera(int shakeID);
    void StartEnemyDie();
    void EndEnemyDie();

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
};

#pragma once
// One fighter of the puzzle battle: a cat hero of the battle roster or the stage's enemy. Turns
// its record into fighting stats, runs to its target and back, chooses attack or skill, and lets
// its animation time the strike: clip events (VorlakAnimationEvent) show the damage in parts and
// finish the strike, which applies the damage once and hands back to the battle controller.
#include <optional>
#include <string>

#include "config/hero/HeroSkillData.h"
#include "config/rules/BattleRules.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

struct PlayerHeroTransData;
struct VorlakEnemyItem;
class PlayerFightMsg;

class VorlakFightUnitBase : public engine::Component {
public:
    // The island mode's unit kinds: a hero or a monster (the enemy).
    static constexpr int HeroArm = 4;
    static constexpr int MonsterArm = 2;

    int uid = 0;
    bool isAlwayseSkill = false;
    int armType = 0;
    engine::Ref<engine::Animator> fightUnitAnimator;

    // Effect templates by resource path, and the live effect objects.
    std::string IdleEffectPrefab, RunEffectPrefab, AttackEffectPrefab, HitEffectPrefab, SkillEffectPrefab,
        DieEffectPrefab;
    engine::Ref<engine::GameObject> IdleEffect, RunEffect, AttackEffect, HitEffect, SkillEffect, DieEffect;
    // Hit effects this unit shows on its target.
    std::string NormalAttackHitedPrefab, BossAttackHitedPrefab, SkillAttackHitedPrefab;

    int ID = 0;
    float showHp = 0, hp = 0, maxHp = 0, RealMaxHp = 0;
    float AttackValue = 0, RealAttackValue = 0, DefenseValue = 0, RealDefenseValue = 0;
    engine::Vec3 InitPos;
    bool isUnlockSkill = false;
    int Power = 0;
    float fightDistance = 40, moveSpeed = 100, moveToTargetTime = 0.8f, moveToInitTime = 0.8f;
    int currentRoundNum = 0;
    std::optional<HeroSkillData> skillData;
    engine::Ref<VorlakFightUnitBase> targetController;
    engine::Action AttackOrSkillFinished;
    float damageValue = 0;
    engine::Ref<PlayerFightMsg> playerFightMsg;
    bool isSkill = false;
    bool isShowHitedEffect = false;

    float HP() const { return hp; }
    bool IsHero() const { return armType == HeroArm; }

    virtual void Init(const PlayerHeroTransData& hero);
    virtual void Init(const VorlakEnemyItem& enemy);
    // A unit without a record keeps its template values.
    void InitWithoutData();
    virtual void Idle();
    virtual void Run();
    virtual void Attack();
    virtual void Skill();
    virtual void Hit(int id);
    virtual void Die();
    virtual void DieSerious();

    void ChangeItemNum(int totalNum);
    void FlashPlayerSkillData(const PlayerHeroTransData& heroData);
    void MoveToTarget(engine::Vec3 targetPos, engine::Action moveFinished);
    void MoveToInitPos(engine::Action moveFinished);
    void AttackOrSkill(VorlakFightUnitBase& target, engine::Action attackFinished);
    void MakeTheDamage(float weight, int hitedTypeID, bool isLast);
    // Applies the strike to the target and hands back, once per strike.
    void FinishAttackOrSkill();
    // Called by the clip: finishes the strike after `time` seconds of battle time.
    void FinishAttackOrSkillAfter(float time);
    void Damage(float value);
    // fromSkill: the number is shown in the skill's gold.
    void ShowDamageChange(float value, bool fromSkill = false);
    void ShowHitedEffect(const std::string& prefab);
    void HeroDie();
    void NormalAttack() { Attack(); }
    void ReleaseSkill() { Skill(); }

    // The battle's pace: 2 plays moves, clips and waits twice as fast. Changes nothing else.
    void SetPace(float pace);
    float pace() const { return pace_; }
    // The skill bar's value after strike n.
    float SkillBarValue(int n) const;
    // This unit's numbers as the battle rules see them.
    rules::Fighter AsFighter() const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitCommon();
    void SetBaseStats(int arm, int id, float hpValue, float attack, float defence);
    void ResetAnimator();
    void ClearActionEffects();
    void SpawnActionEffect(const std::string& prefab, engine::Ref<engine::GameObject>& slot);
    void SetAnim(bool run, int type, bool fire);
    void Act(const std::string& effect, engine::Ref<engine::GameObject>& slot, bool run, int type, bool fire);
    void UpdateHpBar(float value);
    void StopMove();
    engine::Routine FinishLater(float seconds);
    engine::Routine HideLater(float seconds);

    float pace_ = 1;
    bool strikeOpen_ = false;
    engine::RoutineId finishRoutine_ = 0;
    engine::RoutineId hideRoutine_ = 0;
};

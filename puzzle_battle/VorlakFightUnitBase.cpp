/*
 * Turns a fighter's record into stats, moves it, and resolves its strikes against another unit. An
 * Init sets the stats, ChangeItemNum scales them and FlashPlayerSkillData adds to them; these Real
 * values are what the battle rules see. A strike opens in AttackOrSkill, which fixes the damage at
 * once. MakeTheDamage then only displays parts of it, and FinishAttackOrSkill takes it from the
 * target's hp and calls the stored callback. So two healths run side by side: showHp falls with
 * the display, hp falls once at the end.
 */
#include "puzzle_battle/VorlakFightUnitBase.h"

#include <cmath>

#include "config/hero/HeroSkillDataTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/puzzle/VorlakEnemyItem.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/debug/DebugTools.h"
#include "player/PlayerHeroTransData.h"
#include "puzzle_battle/PlayerFightMsg.h"
#include "puzzle_battle/VorlakDamageText.h"

using engine::Vec3;

QF_REGISTER_COMPONENT(VorlakFightUnitBase);

namespace {
constexpr const char* kDamageTextPath = "prefab/UI/StageUI/DamageText";
}

// The keys are the names stored in the template data, odd spellings included, so renaming one here
// cuts it off from the saved value.
void VorlakFightUnitBase::Deserialize(engine::FieldReader& r) {
    r("isAlwayseSkill", isAlwayseSkill);
    r("fightUnitAnimator", fightUnitAnimator);
    r("IdleEffectPrefab", IdleEffectPrefab);
    r("RunEffectPrefab", RunEffectPrefab);
    r("AttackEffectPrefab", AttackEffectPrefab);
    r("HitEffectPrefab", HitEffectPrefab);
    r("SkillEffectPrefab", SkillEffectPrefab);
    r("DieEffectPrefab", DieEffectPrefab);
    r("NormalAttackHitedPrefab", NormalAttackHitedPrefab);
    r("BossAttackHitedPrefab", BossAttackHitedPrefab);
    r("SkillAttackHitedPrefab", SkillAttackHitedPrefab);
    r("fightDistance", fightDistance);
    r("moveSpeed", moveSpeed);
    r("moveToTargetTime", moveToTargetTime);
    r("moveToInitTime", moveToInitTime);
}

// The message panel is optional: a unit without one still fights, which is why its uses are
// guarded by a null check.
void VorlakFightUnitBase::Awake() {
    if (auto* msg = gameObject().GetComponentInChildren<PlayerFightMsg>(true)) playerFightMsg = engine::Ref<PlayerFightMsg>(msg);
}

void VorlakFightUnitBase::OnDestroy() {
    // Effects were moved next to the unit; they go with it.
    ClearActionEffects();
}

// Hands over the boosted Real values, not the base ones. strikes is the current count, so
// AttackOrSkill has to raise currentRoundNum before it calls this.
rules::Fighter VorlakFightUnitBase::AsFighter() const {
    rules::Fighter f;
    f.present = true;
    f.hp = hp;
    f.attack = RealAttackValue;
    f.defence = RealDefenseValue;
    f.skillUnlocked = isUnlockSkill;
    f.hasSkill = skillData.has_value();
    if (skillData) {
        f.skillCd = skillData->CD;
        f.skillValue = skillData->value1;
    }
    f.alwaysSkill = isAlwayseSkill;
    f.strikes = currentRoundNum;
    return f;
}

float VorlakFightUnitBase::SkillBarValue(int n) const { return skillData ? rules::SkillBarValue(n, skillData->CD) : 0; }

// Drops a strike left over from earlier use: its callback is cleared without being called, and
// with strikeOpen_ false a late clip event does nothing.
void VorlakFightUnitBase::InitCommon() {
    isShowHitedEffect = false;
    currentRoundNum = 0;
    strikeOpen_ = false;
    AttackOrSkillFinished = {};
    targetController = {};
    // An animator set by the template wins; the search through the children is the fallback.
    if (!fightUnitAnimator) {
        if (auto* a = gameObject().GetComponentInChildren<engine::Animator>(true)) fightUnitAnimator = engine::Ref<engine::Animator>(a);
    }
}

// Clears the "go" trigger as well as the state values, since a trigger still pending would start
// an action right after the reset.
void VorlakFightUnitBase::ResetAnimator() {
    engine::Animator* a = fightUnitAnimator.get();
    if (!a) return;
    a->SetBool("run", false);
    a->ResetTrigger("go");
    a->SetInteger("type", 0);
    if (a->HasState("stand")) a->Play("stand");
    a->speed = pace_;
}

// Base and Real values start out equal. The base ones stay untouched afterwards, so later bonuses
// can be worked out from them again.
void VorlakFightUnitBase::SetBaseStats(int arm, int id, float hpValue, float attack, float defence) {
    InitCommon();
    armType = arm;
    ID = id;
    maxHp = hp = RealMaxHp = showHp = hpValue;
    AttackValue = RealAttackValue = attack;
    DefenseValue = RealDefenseValue = defence;
}

void VorlakFightUnitBase::Init(const PlayerHeroTransData& hero) {
    SetBaseStats(HeroArm, hero.id, hero.HP, hero.AttackValue, hero.DefenseValue);
    Power = hero.heroPower;
    isUnlockSkill = hero.isUnlockSkill;
    skillData.reset();
    // The skill is copied into the unit. With no entry for skill1 the optional stays empty, and
    // AsFighter then reports a fighter without a skill.
    if (const HeroSkillData* s = HeroSkillDataTools::Instance().GetHeroSkillData(hero.skill1)) skillData = *s;
    ResetAnimator();
    if (playerFightMsg) playerFightMsg->SetData(hero);
}

void VorlakFightUnitBase::Init(const VorlakEnemyItem& enemy) {
    SetBaseStats(MonsterArm, enemy.ID, enemy.HP, enemy.AttackValue, enemy.DefenseValue);
    Power = 0;
    isUnlockSkill = false;
    skillData.reset();
    ResetAnimator();
    if (playerFightMsg) playerFightMsg->SetData(enemy);
}

void VorlakFightUnitBase::InitWithoutData() {
    InitCommon();
    engine::Log::Error("没有设置对应的数据");
    ResetAnimator();
}

void VorlakFightUnitBase::ChangeItemNum(int totalNum) {
    const float factor = rules::BoardBonus(totalNum, GameSettingTools::Instance().BoardBonusPerCell());
    RealMaxHp = showHp = hp = factor * maxHp;
    RealAttackValue = factor * AttackValue;
    RealDefenseValue = factor * DefenseValue;
    UpdateHpBar(1);
}

// Adds a share of the base values on top of the board bonus: with maxHp 100, RealMaxHp 120 and a
// value of 0.1, the result is 130. A second call would add the share again. Without an exclusive
// item the share is 0, but health is still refilled to RealMaxHp.
void VorlakFightUnitBase::FlashPlayerSkillData(const PlayerHeroTransData& heroData) {
    isUnlockSkill = heroData.isUnlockSkill;
    const VorlakHeroExclusiveItem* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(heroData.exclusive);
    if (!ex) net::quillfen::DebugTools::LogError("英雄没有专属物品: " + std::to_string(heroData.id));
    const float v = ex ? ex->value : 0.0f;
    RealMaxHp += v * maxHp;
    showHp = hp = RealMaxHp;
    RealAttackValue += v * AttackValue;
    RealDefenseValue += v * DefenseValue;
    if (playerFightMsg) playerFightMsg->SetData(heroData);
}

// Both moves call this first, so that two tweens never pull at the unit's position together.
void VorlakFightUnitBase::StopMove() { engine::Tweens::KillAll(gameObject(), false); }

void VorlakFightUnitBase::MoveToTarget(Vec3 targetPos, engine::Action moveFinished) {
    Run();
    engine::Transform& t = transform();
    // Remembered before the move starts; MoveToInitPos returns to this point, so a call made away
    // from the home position would move home there.
    InitPos = t.position();
    // Widens the stopping distance under an enlarged parent: a parent scale of 3 gives a = 1.5, so
    // a fightDistance of 40 becomes 60. Scales up to 1.1 leave it unchanged.
    float a = 1;
    if (engine::Transform* p = t.parent()) {
        const float sy = p->localScale().y;
        if (sy > 1.1f) a = sy / 2;
    }
    Vec3 away = InitPos - targetPos;
    // Standing on the target leaves no direction to stop short in: use the way the unit faces.
    Vec3 dir = away.Length() > 1e-5f ? away.Normalized() : -t.forward();
    const Vec3 stop = targetPos + dir * (a * fightDistance);
    StopMove();
    // The tween time is divided by the pace: 0.8 seconds at pace 2 takes 0.4. The distance tests
    // skip LookAt once the unit is practically on the point, where there is no direction left to
    // face.
    engine::Tweens::Move(t, stop, moveToTargetTime / pace_)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this, stop] { if ((stop - transform().position()).Length() > 1e-4f) transform().LookAt(stop); })
        .OnComplete([this, targetPos, moveFinished] {
            if (playerFightMsg) playerFightMsg->LookCamera();
            if ((targetPos - transform().position()).Length() > 1e-4f) transform().LookAt(targetPos);
            moveFinished();
        });
}

void VorlakFightUnitBase::MoveToInitPos(engine::Action moveFinished) {
    Run();
    const Vec3 home = InitPos;
    StopMove();
    engine::Tweens::Move(transform(), home, moveToInitTime / pace_)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this, home] { if ((home - transform().position()).Length() > 1e-4f) transform().LookAt(home); })
        .OnComplete([this, home, moveFinished] {
            // Sets the exact home position so that small tween errors do not build up over rounds.
            // The callback comes last, when the unit already stands idle and turned to its resting
            // angle.
            transform().setPosition(home);
            if (playerFightMsg) playerFightMsg->LookCamera();
            Idle();
            transform().setLocalEulerAngles(Vec3{0, 0, 0});
            moveFinished();
        });
}

void VorlakFightUnitBase::AttackOrSkill(VorlakFightUnitBase& target, engine::Action attackFinished) {
    targetController = engine::Ref<VorlakFightUnitBase>(&target);
    AttackOrSkillFinished = std::move(attackFinished);
    strikeOpen_ = true;
    isShowHitedEffect = false;
    // Counts from 1 and includes skill strikes. The same n feeds the rules and the skill bar, so
    // both agree on when the skill is due.
    const int n = ++currentRoundNum;
    const rules::Blow blow = rules::Strike(AsFighter(), n, target.AsFighter());
    damageValue = blow.damage;
    if (blow.skill) {
        isSkill = true;
        if (playerFightMsg) playerFightMsg->SetSkillCDValue(SkillBarValue(n));
        net::quillfen::DebugTools::LogError("释放了技能");
        Skill();
    } else {
        if (isUnlockSkill && playerFightMsg) playerFightMsg->SetSkillCDValue(SkillBarValue(n));
        isSkill = false;
        Attack();
    }
    // A fighter without an animation cannot time its strike: finish it at once rather than
    // leave the battle waiting for events that never come.
    if (!fightUnitAnimator || !fightUnitAnimator->controller()) {
        // One part of 100 percent that is also the last shows the whole damage and picks the hit
        // or death reaction; the finish then applies it.
        MakeTheDamage(100, 1, true);
        FinishAttackOrSkill();
    }
}

// weight is a percentage of the strike: damage 50 with weight 40 shows 20. hp is not touched here,
// so the parts of one strike all see the target's health from before it.
void VorlakFightUnitBase::MakeTheDamage(float weight, int hitedTypeID, bool isLast) {
    VorlakFightUnitBase* target = targetController.get();
    if (!target || !strikeOpen_) return;
    // The hit effect appears with the first part of a strike only; AttackOrSkill clears the flag
    // for the next one.
    if (!isShowHitedEffect) {
        isShowHitedEffect = true;
        // The plain effect goes by the attacker's kind: a monster uses NormalAttackHitedPrefab,
        // other units BossAttackHitedPrefab. A skill overrides both.
        target->ShowHitedEffect(isSkill ? SkillAttackHitedPrefab
                                        : (armType == MonsterArm ? NormalAttackHitedPrefab : BossAttackHitedPrefab));
    }
    const float shown = damageValue / 100 * weight;
    // Tests the full damage against the untouched hp, not just this last part.
    if (isLast && target->hp - damageValue < 0) {
        target->ShowDamageChange(shown, isSkill);
        // The excess as a share of the remaining health: at hp 100, damage 105 gives 0.05 and the
        // ordinary death, damage 120 gives 0.2 and the serious one. A target already at or below
        // zero counts as 1, which also avoids dividing by zero.
        const float overkill = target->hp > 0 ? (damageValue - target->hp) / target->hp : 1.0f;
        if (overkill > 0.1f) target->DieSerious();
        else target->Die();
        return;
    }
    if (weight > 0) {
        target->ShowDamageChange(shown, isSkill);
        target->Hit(hitedTypeID);
    }
}

void VorlakFightUnitBase::FinishAttackOrSkillAfter(float time) {
    if (!strikeOpen_) return;
    // A newer request replaces the one still waiting, so the delay starts over.
    if (finishRoutine_) StopRoutine(finishRoutine_);
    finishRoutine_ = StartRoutine(FinishLater(time / pace_));
}

engine::Routine VorlakFightUnitBase::FinishLater(float seconds) {
    if (seconds > 0) co_await engine::WaitSeconds{seconds};
    finishRoutine_ = 0;
    FinishAttackOrSkill();
}

void VorlakFightUnitBase::FinishAttackOrSkill() {
    // A clip may report the end of the strike twice (two events, or a blend of two clips); the
    // damage and the hand-back happen once.
    if (!strikeOpen_) return;
    strikeOpen_ = false;
    // The callback is moved out and the member emptied before it runs, so it may open a new strike
    // on this unit without its own callback being wiped. Damage comes before it, so the callback
    // already reads the target's new hp.
    engine::Action done = std::move(AttackOrSkillFinished);
    AttackOrSkillFinished = {};
    if (VorlakFightUnitBase* target = targetController.get()) target->Damage(damageValue);
    targetController = {};
    done();
}

// value is the filled share of the bar, 1 being full, and is passed on without clamping.
void VorlakFightUnitBase::UpdateHpBar(float value) {
    if (playerFightMsg) playerFightMsg->Hp(value);
}

// hp may drop below zero. The bar is set from hp here, so it ends on the real health whatever the
// displayed parts added up to.
void VorlakFightUnitBase::Damage(float value) {
    hp -= value;
    UpdateHpBar(RealMaxHp > 0 ? hp / RealMaxHp : 0);
    isShowHitedEffect = false;
}

// Lowers only the displayed health. The fraction is cut off in the text, so 12.9 reads "-12",
// while showHp loses the full 12.9.
void VorlakFightUnitBase::ShowDamageChange(float value, bool fromSkill) {
    showHp -= value;
    UpdateHpBar(RealMaxHp > 0 ? showHp / RealMaxHp : 0);
    engine::Transform* holder = playerFightMsg ? playerFightMsg->DamageValueContainer() : nullptr;
    if (!holder) return;
    engine::GameObject* go = engine::Instantiate(kDamageTextPath, holder);
    if (!go) return;
    go->transform().setLocalPosition(Vec3{0, 0, 0});
    go->transform().setLocalScale(Vec3::One());
    go->transform().setLocalEulerAngles(Vec3{0, 0, 0});
    const std::string text = "-" + std::to_string(static_cast<long long>(std::trunc(value)));
    if (auto* d = go->GetComponent<VorlakDamageText>()) d->Show(text, fromSkill, pace_);
    else if (auto* label = go->GetComponentInChildren<engine::Text>()) label->setText(text);
}

// The effect is attached to the struck unit and follows it, unlike action effects, which are moved
// to the unit's parent. No reference to it is kept.
void VorlakFightUnitBase::ShowHitedEffect(const std::string& prefab) {
    if (prefab.empty()) return;
    engine::GameObject* go = engine::Instantiate(prefab, &transform());
    if (!go) return;
    go->transform().setLocalPosition(Vec3{0, 0, 0});
    go->transform().setLocalScale(Vec3::One());
    go->transform().setLocalEulerAngles(Vec3{0, 0, 0});
}

void VorlakFightUnitBase::ClearActionEffects() {
    for (auto* slot : {&IdleEffect, &RunEffect, &AttackEffect, &SkillEffect, &DieEffect}) {
        // An effect that already destroyed itself reads empty here.
        if (engine::GameObject* go = slot->get()) engine::Object::Destroy(go);
        *slot = {};
    }
}

void VorlakFightUnitBase::SpawnActionEffect(const std::string& prefab, engine::Ref<engine::GameObject>& slot) {
    if (prefab.empty()) return;
    engine::GameObject* go = engine::Instantiate(prefab, &transform());
    if (!go) return;
    go->transform().setLocalPosition(Vec3{0, 0, 0});
    // It stays where it appeared while the unit moves on.
    go->transform().SetParent(transform().parent(), true);
    slot = engine::Ref<engine::GameObject>(go);
}

// "run" and "type" describe the action, and the "go" trigger starts a one-off clip. Idle and Run
// leave the trigger alone; attack uses type 1, skill 2 and the two deaths 20 and 21.
void VorlakFightUnitBase::SetAnim(bool run, int type, bool fire) {
    engine::Animator* a = fightUnitAnimator.get();
    if (!a) return;
    a->SetBool("run", run);
    a->SetInteger("type", type);
    if (fire) a->SetTrigger("go");
}

// Every action replaces the effects of the one before, shows its own, then sets the clip.
void VorlakFightUnitBase::Act(const std::string& effect, engine::Ref<engine::GameObject>& slot, bool run, int type, bool fire) {
    ClearActionEffects();
    SpawnActionEffect(effect, slot);
    SetAnim(run, type, fire);
}

void VorlakFightUnitBase::Idle() { Act(IdleEffectPrefab, IdleEffect, false, 0, false); }
void VorlakFightUnitBase::Run() { Act(RunEffectPrefab, RunEffect, true, 0, false); }
void VorlakFightUnitBase::Attack() { Act(AttackEffectPrefab, AttackEffect, false, 1, true); }
void VorlakFightUnitBase::Skill() { Act(SkillEffectPrefab, SkillEffect, false, 2, true); }
void VorlakFightUnitBase::Hit(int id) { Act(HitEffectPrefab, HitEffect, false, id, true); }

// The message panel is hidden first, taking the health bar and any damage numbers under it off the
// screen.
void VorlakFightUnitBase::Die() {
    if (playerFightMsg) playerFightMsg->gameObject().SetActive(false);
    Act(DieEffectPrefab, DieEffect, false, 20, true);
}

void VorlakFightUnitBase::DieSerious() {
    if (playerFightMsg) playerFightMsg->gameObject().SetActive(false);
    Act(DieEffectPrefab, DieEffect, false, 21, true);
}

// Hides the unit after two seconds of battle time, one second at pace 2. A second call during the
// wait is ignored, so it does not extend it.
void VorlakFightUnitBase::HeroDie() {
    if (hideRoutine_) return;
    hideRoutine_ = StartRoutine(HideLater(2.0f / pace_));
}

engine::Routine VorlakFightUnitBase::HideLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    hideRoutine_ = 0;
    gameObject().SetActive(false);
}

// A pace of zero or less becomes 1, because moves and waits divide by it. The animator is updated
// at once, and ResetAnimator sets the same speed again for an animator found later.
void VorlakFightUnitBase::SetPace(float pace) {
    pace_ = pace > 0 ? pace : 1;
    if (fightUnitAnimator) fightUnitAnimator->speed = pace_;
}

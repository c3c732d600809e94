/*
 * Carries out what a unit does in each state: it stands for a random time, chases, strikes at
 * intervals, performs a skill or dies. The states hold little themselves and work through the
 * machine's unit, target and strike clock. Effects that come later, such as a projectile's blow,
 * the end of a skill or the death event, are timer tasks owned by the machine, and they hold units
 * by weak reference because a unit may be gone when they run. Attacking, Skill and Dead first stop
 * the path agent, which Pursuit switches on again.
 */
#include "combat/SoldierStates.h"

#include <cmath>
#include <limits>

#include "combat/AttackMoments.h"
#include "combat/BulletFactory.h"
#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/SoldierConditions.h"
#include "combat/SoldierFSM.h"
#include "config/rules/BattleRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::FSMBase;
using net::quillfen::FSMConditionID;

namespace {
// The cast is unchecked, so these states may only be added to a SoldierFSM.
SoldierFSM& Machine(FSMBase& fsm) { return static_cast<SoldierFSM&>(fsm); }
float FrameTime(FSMBase& fsm) { return fsm.gameObject().world().time().deltaTime; }
int FightMgrSession() {
    const FightMgr* mgr = FightMgr::Existing();
    return mgr ? mgr->stageSession() : 0;
}
}  // namespace

// The destination is set only on an active agent, and the path is dropped before the agent is
// disabled, so no old route is left for the next chase to resume.
void StopPathAgent(SoldierFSM& fsm) {
    auto* u = fsm.unit();
    auto* agent = u ? u->pathAgent.get() : nullptr;
    if (!agent) return;
    if (agent->isActiveAndEnabled()) agent->SetDestination(fsm.transform().position());
    agent->ResetPath();
    agent->setEnabled(false);
}

// ---------------------------------------------------------------- Stand, Idle

void StandState::StateEnter(FSMBase& fsm) {
    auto& m = Machine(fsm);
    auto* u = m.unit();
    if (!u) return;
    u->Stand();
    // With idleTime 1 and idleRange 2 the draw lies between -1 and 3; SetTime turns a result of
    // 0.01 or less into 1 s.
    const float time = u->idleTime + engine::Random::Range(-u->idleRange, u->idleRange);
    if (auto* timer = static_cast<TimerCondition*>(GetCondition(FSMConditionID::Timer))) timer->SetTime(time);
    if (auto* agent = u->pathAgent.get()) agent->setEnabled(false);
}

void IdleState::StateEnter(FSMBase& fsm) {
    if (auto* u = Machine(fsm).unit()) u->Idle();
}

// ---------------------------------------------------------------- Pursuit

void PursuitState::StateEnter(FSMBase& fsm) {
    if (auto* u = Machine(fsm).unit()) u->Run();
}

void PursuitState::StateStay(FSMBase& fsm) {
    auto& m = Machine(fsm);
    auto* u = m.unit();
    auto* t = m.target();
    if (!u || !t) return;
    auto* agent = u->pathAgent.get();
    if (!agent) return;
    agent->setEnabled(true);
    agent->speed = u->MoveSpeed;
    // The goal follows a moving target. The threshold below is a squared length, so a shift of
    // more than 0.001 units asks for a new path.
    const engine::Vec3 goal = t->transform().position();
    // Asking again for the same place costs a plan; the agent keeps walking meanwhile.
    if (!agent->hasPath() || (agent->destination() - goal).SqrLength() > 1e-6f) agent->SetDestination(goal);
}

// ---------------------------------------------------------------- Attacking

AttackingState::~AttackingState() { AttackMoments::Withdraw(*this); }

void AttackingState::StateEnter(FSMBase& fsm) {
    auto& m = Machine(fsm);
    currentFsm = &m;
    auto* u = m.unit();
    if (!u) return;
    // Despite its name this is the number of seconds between strikes, so a larger value means
    // slower attacks. It is copied on entry, and a later change to the unit takes effect at the
    // next entry.
    attackSpeed = u->AttackSpeed;
    StopPathAgent(m);
    if (auto* t = m.target()) {
        engine::Vec3 look = t->transform().position();
        look.y = fsm.transform().position().y;  // turn about the vertical only
        // A target straight above or below leaves no horizontal direction to look in, so the unit
        // keeps its facing.
        if ((look - fsm.transform().position()).SqrLength() > 1e-6f) u->transform().LookAt(look);
    }
    if (m.attackTime == -1) m.attackTime = attackSpeed + 1;
    AttackMoments::File(*this, *u);
}

// The clock stands still while the unit may not attack. The step that completes the interval still
// returns, and the strike comes one step later: with an interval of 1 s and steps of 0.4 s, the
// clock reads 0.4, 0.8 and 1.2, and the fourth step strikes.
void AttackingState::StateStay(FSMBase& fsm) {
    auto& m = Machine(fsm);
    auto* u = m.unit();
    if (!u || !u->isCanAttack) return;
    if (m.attackTime < attackSpeed) {
        m.attackTime += FrameTime(fsm);
        return;
    }
    u->Attack();
    // Reset before the target is checked, so a swing at nothing uses up the interval too.
    m.attackTime = 0;
    auto* t = m.target();
    if (!t) return;
    // Damage is fixed at the moment of the strike; changes to attack or defence while the
    // projectile flies do not alter it.
    const float damage = rules::StrikeDamage(u->AttackValue, t->DefenseValue);
    if (m.soldierAttackAudio != SE::None) AudioMgr::Instance().PlaySE(m.soldierAttackAudio, false);
    if (!u->BulletName.empty()) {
        const float speed = BulletFactory::Instance().BulletMoveSpeed(u->BulletName);
        // The blow is timed from the distance at launch: 10 units at speed 20 land after 0.5 s,
        // however the target moves meanwhile.
        const float distance = engine::Vec3::Distance(t->transform().position(), u->transform().position());
        // A speed of 0 or less (bad data) lands at the next step like an unknown projectile.
        float delay = speed > 0 ? distance / speed : 0;
        if (!std::isfinite(delay) || delay < 0) delay = 0;
        engine::Ref<SolderControllerBase> target(t);
        // The blow stays with the target it was fired at, even if the machine picks another, and
        // is dropped if the attacker is destroyed first. Hit points are read on landing, so
        // several blows in flight add up.
        m.ScheduleOwned(delay, engine::Action::Bind(&m, "blow", [target, damage] {
            if (auto* hit = target.get()) hit->SetHP(hit->hp - damage);
        }));
    } else {
        t->SetHP(t->hp - damage);
    }
}

void AttackingState::StateExit(FSMBase&) { AttackMoments::Withdraw(*this); }

// Launches only the visible projectile; the damage is scheduled by StateStay. It needs a
// projectile name, an attack point on the unit and a hit point on the current target, and does
// nothing if one is absent.
void AttackingState::SoldierAttackEvent(int uid) {
    if (!currentFsm) return;
    auto* u = currentFsm->unit();
    if (!u || u->uid != uid) return;
    auto* t = currentFsm->target();
    auto* from = u->attackEffect.get();
    auto* to = t ? t->hitEffect.get() : nullptr;
    if (u->BulletName.empty() || !from || !to) return;
    BulletFactory::Instance().CreateBullet(u->BulletName, from->transform().position(), to->transform().position(),
                                           &u->transform());
}

// ---------------------------------------------------------------- Skill

SkillState::~SkillState() {
    // Covers a state destroyed while still subscribed; if the event centre is already gone there
    // is nothing to remove.
    if (listening_ && EventCenter::HasInstance())
        EventCenter::Instance().RemoveListener(EventKey::HeroSkillFinished, this, &SkillState::HeroSkillFinished);
}

void SkillState::StateEnter(FSMBase& fsm) {
    auto& m = Machine(fsm);
    solderControllerBase = m.unit();
    if (!solderControllerBase) return;
    StopPathAgent(m);
    solderControllerBase->Skill();
    engine::Ref<SolderControllerBase> unit(solderControllerBase);
    // Clears the skill flag after 3 s in case no HeroSkillFinished event arrives earlier.
    m.ScheduleOwned(3.0f, engine::Action::Bind(&m, "skillEnd", [unit] {
        if (auto* u = unit.get()) u->isSkill = false;
    }));
    if (!listening_) {
        EventCenter::Instance().AddListener(EventKey::HeroSkillFinished, this, &SkillState::HeroSkillFinished);
        listening_ = true;
    }
}

void SkillState::StateExit(FSMBase&) {
    // The flag must be cleared before the pointer is dropped below, so a skill cut short by death
    // does not leave it set.
    if (solderControllerBase) solderControllerBase->isSkill = false;
    if (listening_) {
        EventCenter::Instance().RemoveListener(EventKey::HeroSkillFinished, this, &SkillState::HeroSkillFinished);
        listening_ = false;
    }
    solderControllerBase = nullptr;
}

void SkillState::HeroSkillFinished() {
    if (solderControllerBase) solderControllerBase->isSkill = false;
}

// ---------------------------------------------------------------- Dead

void DeadState::StateEnter(FSMBase& fsm) {
    auto& m = Machine(fsm);
    StopPathAgent(m);
    auto* u = m.unit();
    if (u) u->Die();
    fsm.setEnabled(false);
    if (!u) return;
    engine::Ref<SolderControllerBase> unit(u);
    // The body stays for dieEventDelay seconds before the death is announced and the object is
    // hidden.
    m.ScheduleOwned(m.dieEventDelay, engine::Action::Bind(&m, "dieEvent", [unit] {
        SolderControllerBase* dead = unit.get();
        if (!dead) return;
        // A unit of a stage that has been cleared since must not speak for a unit of the next one
        // that happens to carry the same number.
        const bool current = FightMgrSession() == dead->stageSession;
        // A unit from session 3 whose task runs in session 4 is hidden without an event.
        if (current) {
            // A listener that throws is logged here, so the object is still deactivated
            // afterwards.
            try {
                if (dead->isSoldier) EventCenter::Instance().EventTrigger(EventKey::ArmyDie, dead->uid);
                else EventCenter::Instance().EventTrigger(EventKey::MonsterDie, dead->uid);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("死亡事件出错: ") + e.what());
            }
        }
        dead->gameObject().SetActive(false);
    }));
}

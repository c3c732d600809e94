/*
 * Builds the transition table of a unit's machine and runs what surrounds the states: the target
 * they act on, the clock between strikes and the timer tasks they start. The base update runs
 * first, and the rest of the frame works from the state that is current after it. States read the
 * target and attackTime from the machine and hand delayed work to ScheduleOwned, so that
 * destruction can withdraw whatever is still pending.
 */
#include "combat/SoldierFSM.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/SoldierConditions.h"
#include "combat/SoldierStates.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/TimerTools.h"

QF_REGISTER_COMPONENT(SoldierFSM);
QF_REGISTER_COMPONENT(MonsterFSM);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::FSMConditionID;
using net::quillfen::FSMState;
using net::quillfen::FSMStateID;
using net::quillfen::TimerTools;
using net::quillfen::TimeUnit;

// Units act before the systems of the frame (path agents move after every Update).
SoldierFSM::SoldierFSM() { EnableUpdate(0); }

void SoldierFSM::Deserialize(engine::FieldReader& r) {
    FSMBase::Deserialize(r);
    r("dieEventDelay", dieEventDelay);
    r("soldierAttackAudio", soldierAttackAudio);
}

// Idle leaves through NoCondition, which holds at its first evaluation, so the unit drops straight
// back to Stand. Attacking has no edge to Pursuit: a chase can resume only by way of Stand.
void SoldierFSM::ConfigFSM() {
    FSMBase::ConfigFSM();
    using C = FSMConditionID;
    using S = FSMStateID;
    auto stand = FSMState::Create<StandState>();
    stand->AddConditioAndState(C::Timer, S::Idle);
    stand->AddConditioAndState(C::NoHp, S::Dead);
    stand->AddConditioAndState(C::ReachTarget, S::Attacking);
    stand->AddConditioAndState(C::SawTarget, S::Pursuit);
    stand->AddConditioAndState(C::OutMap, S::Dead);
    stand->AddConditioAndState(C::ReleaseSkill, S::Skill);
    auto idle = FSMState::Create<IdleState>();
    idle->AddConditioAndState(C::No, S::Stand);
    idle->AddConditioAndState(C::OutMap, S::Dead);
    auto dead = FSMState::Create<DeadState>();
    dead->AddConditioAndState(C::Resurrection, S::Stand);
    auto pursuit = FSMState::Create<PursuitState>();
    pursuit->AddConditioAndState(C::NoHp, S::Dead);
    pursuit->AddConditioAndState(C::LoseTarget, S::Stand);
    pursuit->AddConditioAndState(C::ReachTarget, S::Attacking);
    pursuit->AddConditioAndState(C::OutMap, S::Dead);
    pursuit->AddConditioAndState(C::ReleaseSkill, S::Skill);
    auto attacking = FSMState::Create<AttackingState>();
    attacking->AddConditioAndState(C::NoHp, S::Dead);
    attacking->AddConditioAndState(C::LoseTarget, S::Stand);
    attacking->AddConditioAndState(C::OutMap, S::Dead);
    attacking->AddConditioAndState(C::ReleaseSkill, S::Skill);
    auto skill = FSMState::Create<SkillState>();
    skill->AddConditioAndState(C::NoHp, S::Dead);
    skill->AddConditioAndState(C::ReleaseSkillFinished, S::Stand);
    AddState(std::move(stand));
    AddState(std::move(idle));
    AddState(std::move(dead));
    AddState(std::move(pursuit));
    AddState(std::move(attacking));
    AddState(std::move(skill));
}

void SoldierFSM::InitComponent() {
    FSMBase::InitComponent();
    // A controller that was set beforehand is kept; the lookup only fills a gap.
    if (!controllerBase) controllerBase = gameObject().GetComponent<SolderControllerBase>();
}

void SoldierFSM::Update() {
    FSMBase::Update();
    if (auto* s = currentFSMState()) curretFSMStateID = s->stateID;
    auto* t = target();
    // A target is kept for as long as it can be attacked, even if another unit comes nearer
    // meanwhile.
    if (!t || !t->isCanAttack) FindTarget();
    // AttackingState advances the clock itself, so counting here as well would double it. A unit
    // that struck, then chased for 1 s with an interval of 1.5 s, has about 0.5 s left to wait
    // when it attacks again.
    if (curretFSMStateID != FSMStateID::Attacking) attackTime += gameObject().world().time().deltaTime;
}

// Outside the war zone the old target stays untouched, whereas a missing fight manager clears it.
// The search has no distance limit.
void SoldierFSM::FindTarget() {
    auto* u = unit();
    if (!u || !u->isInWarZone) return;
    FightMgr* mgr = FightMgr::Existing();
    targetControllerBase = mgr ? mgr->FindTarget(u->isSoldier, transform().position(), std::numeric_limits<float>::max(),
                                                 FindTargetType::Nearest)
                               : nullptr;
}

void SoldierFSM::Event_AddANewBlockSuccess(net::quillfen::IslandDataPtr) {
    // A new block may bring a nearer enemy, so a chasing unit chooses again; in other states the
    // current target stands.
    if (curretFSMStateID == FSMStateID::Pursuit) FindTarget();
}

void SoldierFSM::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::AddANewBlockSuccess, this, &SoldierFSM::Event_AddANewBlockSuccess);
}

int SoldierFSM::ScheduleOwned(float seconds, engine::Action task) {
    // The task needs its own id, which is known only once AddTimeTask has returned, so both share
    // this cell.
    auto pid = std::make_shared<int>(0);
    // The id leaves the list as the task runs, since the timer may hand it out again afterwards.
    *pid = TimerTools::Instance().AddTimeTask(engine::Action::Bind(this, "owned", [this, pid, task] {
                                                  std::erase(ownedTasks_, *pid);
                                                  task();
                                              }),
                                              std::max(0.0f, seconds), TimeUnit::Second);
    if (*pid > 0) ownedTasks_.push_back(*pid);
    return *pid;
}

void SoldierFSM::CancelOwned(int pid) {
    // An id that has already run may belong to someone else's task by now, so only ids still in
    // the list are passed on to the timer.
    if (std::find(ownedTasks_.begin(), ownedTasks_.end(), pid) == ownedTasks_.end()) return;
    std::erase(ownedTasks_, pid);
    if (auto* timer = TimerTools::Existing()) timer->RemoveTimeTask(pid);
}

void SoldierFSM::OnDestroy() {
    if (auto* timer = TimerTools::Existing())
        for (int pid : ownedTasks_) timer->RemoveTimeTask(pid);
    ownedTasks_.clear();
}

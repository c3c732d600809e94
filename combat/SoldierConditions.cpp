/*
 * Answers the questions that SoldierFSM::ConfigFSM ties to state changes. Unit and target come
 * from small helpers that answer null when the machine is of another type or the reference is
 * empty, and a missing target counts as lost. Two checks also write: the timer advances its own
 * clock, and the fall check lowers the hit points.
 */
#include "combat/SoldierConditions.h"

#include "combat/SolderControllerBase.h"
#include "combat/SoldierFSM.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/fsm/FSMConditionFactory.h"

using net::quillfen::FSMBase;
using net::quillfen::FSMConditionID;

QF_REGISTER_FSM_CONDITION(NoCondition, FSMConditionID::No);
QF_REGISTER_FSM_CONDITION(TimerCondition, FSMConditionID::Timer);
QF_REGISTER_FSM_CONDITION(NoHpCondition, FSMConditionID::NoHp);
QF_REGISTER_FSM_CONDITION(SawTargetCondition, FSMConditionID::SawTarget);
QF_REGISTER_FSM_CONDITION(ReachTargetCondition, FSMConditionID::ReachTarget);
QF_REGISTER_FSM_CONDITION(LoseTargetCondition, FSMConditionID::LoseTarget);
QF_REGISTER_FSM_CONDITION(ResurrectionCondition, FSMConditionID::Resurrection);
QF_REGISTER_FSM_CONDITION(OutMapCondition, FSMConditionID::OutMap);
QF_REGISTER_FSM_CONDITION(ReleaseSkillCondition, FSMConditionID::ReleaseSkill);
QF_REGISTER_FSM_CONDITION(ReleaseSkillFinishedCondition, FSMConditionID::ReleaseSkillFinished);

namespace {
SoldierFSM* AsSoldier(FSMBase& fsm) { return dynamic_cast<SoldierFSM*>(&fsm); }
SolderControllerBase* UnitOf(FSMBase& fsm) {
    auto* s = AsSoldier(fsm);
    return s ? s->unit() : nullptr;
}
SolderControllerBase* TargetOf(FSMBase& fsm) {
    auto* s = AsSoldier(fsm);
    return s ? s->target() : nullptr;
}
float DistanceToTarget(FSMBase& fsm, const SolderControllerBase& target) {
    return engine::Vec3::Distance(target.transform().position(), fsm.transform().position());
}
}  // namespace

// The test comes before the addition and is strict. With a total of 1 and frames of 0.5 s the
// clock reads 0, 0.5, 1.0 and 1.5 at successive checks, so the fourth one answers true.
bool TimerCondition::CheckCondition(FSMBase& fsm) {
    if (currentTime > totalTime) {
        currentTime = 0;
        return true;
    }
    currentTime += fsm.gameObject().world().time().deltaTime;
    return false;
}

void TimerCondition::SetTime(float time) {
    currentTime = 0;
    totalTime = time <= 0.01f ? 1.0f : time;
}

bool NoHpCondition::CheckCondition(FSMBase& fsm) {
    auto* u = UnitOf(fsm);
    // Hit points are not clamped, so a killing blow may leave them below 0; exactly 0 is dead too.
    return u && u->hp <= 0;
}

bool SawTargetCondition::CheckCondition(FSMBase& fsm) {
    auto* u = UnitOf(fsm);
    auto* t = TargetOf(fsm);
    // The >= here and the < in ReachTargetCondition must stay opposites: at exactly AttackDistance
    // the unit still chases, and no distance satisfies both.
    return u && t && t->isInWarZone && DistanceToTarget(fsm, *t) >= u->AttackDistance;
}

bool ReachTargetCondition::CheckCondition(FSMBase& fsm) {
    auto* u = UnitOf(fsm);
    auto* t = TargetOf(fsm);
    return u && t && DistanceToTarget(fsm, *t) < u->AttackDistance;
}

bool LoseTargetCondition::CheckCondition(FSMBase& fsm) {
    auto* t = TargetOf(fsm);
    return !t || !t->isCanAttack;
}

bool ResurrectionCondition::CheckCondition(FSMBase& fsm) {
    auto* u = UnitOf(fsm);
    return u && u->hp > 0;
}

bool OutMapCondition::CheckCondition(FSMBase& fsm) {
    if (fsm.transform().position().y >= -1.0f) return false;
    // The negative value keeps ResurrectionCondition false, so the fallen unit does not count as
    // revived in the dead state.
    if (auto* u = UnitOf(fsm)) u->SetHP(-10);
    return true;
}

bool ReleaseSkillCondition::CheckCondition(FSMBase& fsm) {
    auto* u = UnitOf(fsm);
    return u && u->isSkill;
}

bool ReleaseSkillFinishedCondition::CheckCondition(FSMBase& fsm) {
    auto* u = UnitOf(fsm);
    return u && !u->isSkill;
}

#pragma once
// The states of the unit machine. Each machine builds its own, so timers and intervals are per
// unit. States that listen to the bus subscribe on entry, unsubscribe on exit, and are Trackable:
// a listener whose state is gone is skipped rather than called. Attacking states hear their
// unit's hit moments through AttackMoments rather than the bus itself.
#include "framework/fsm/FSMState.h"

class SoldierFSM;
class SolderControllerBase;

class StandState : public net::quillfen::FSMState {
public:
    void Init() override { stateID = net::quillfen::FSMStateID::Stand; }
    void StateEnter(net::quillfen::FSMBase& fsm) override;
};

class IdleState : public net::quillfen::FSMState {
public:
    void Init() override { stateID = net::quillfen::FSMStateID::Idle; }
    void StateEnter(net::quillfen::FSMBase& fsm) override;
};

class DeadState : public net::quillfen::FSMState {
public:
    void Init() override { stateID = net::quillfen::FSMStateID::Dead; }
    void StateEnter(net::quillfen::FSMBase& fsm) override;
};

class PursuitState : public net::quillfen::FSMState {
public:
    void Init() override { stateID = net::quillfen::FSMStateID::Pursuit; }
    void StateEnter(net::quillfen::FSMBase& fsm) override;
    void StateStay(net::quillfen::FSMBase& fsm) override;
};

class AttackingState : public net::quillfen::FSMState {
public:
    ~AttackingState() override;
    void Init() override { stateID = net::quillfen::FSMStateID::Attacking; }
    void StateEnter(net::quillfen::FSMBase& fsm) override;
    void StateStay(net::quillfen::FSMBase& fsm) override;
    void StateExit(net::quillfen::FSMBase& fsm) override;
    void SoldierAttackEvent(int uid);

    float attackSpeed = 0;
    SoldierFSM* currentFsm = nullptr;  // the machine that owns this state
};

class SkillState : public net::quillfen::FSMState {
public:
    ~SkillState() override;
    void Init() override { stateID = net::quillfen::FSMStateID::Skill; }
    void StateEnter(net::quillfen::FSMBase& fsm) override;
    void StateExit(net::quillfen::FSMBase& fsm) override;
    void HeroSkillFinished();

    SolderControllerBase* solderControllerBase = nullptr;  // the owning machine's unit, while entered

private:
    bool listening_ = false;
};

// Stops the unit's path-finding agent where the machine stands.
void StopPathAgent(SoldierFSM& fsm);

#pragma once
// The conditions of the unit machine. "Unit" is the machine's controllerBase, "target" its
// targetControllerBase; distances are full 3-D distances from the machine's object.
#include "framework/fsm/FSMCondition.h"

class NoCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::No; }
    bool CheckCondition(net::quillfen::FSMBase&) override { return true; }
};

// Holds once its time has run out (then starts again); advances only when it is evaluated.
class TimerCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::Timer; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
    // Restarts with `time`; a time of 0.01 s or less becomes 1 s, so nothing fires every frame.
    void SetTime(float time);
    float totalTime = 1;
    float currentTime = 0;
};

class NoHpCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::NoHp; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

class SawTargetCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::SawTarget; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

class ReachTargetCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::ReachTarget; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

class LoseTargetCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::LoseTarget; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

class ResurrectionCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::Resurrection; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

// A unit that fell off the island (below y = -1) is given -10 hit points and answers true.
class OutMapCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::OutMap; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

class ReleaseSkillCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::ReleaseSkill; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

class ReleaseSkillFinishedCondition : public net::quillfen::FSMCondition {
public:
    void Init() override { conditionID = net::quillfen::FSMConditionID::ReleaseSkillFinished; }
    bool CheckCondition(net::quillfen::FSMBase& fsm) override;
};

#pragma once
// The machine of every island unit, soldiers and monsters alike: stand, idle, chase, strike,
// release a hero skill, die. Which side the unit is on only changes which list of the fight
// manager it searches. Every timer task and bus subscription the machine or one of its states
// makes is released when the unit goes, and the callbacks reach units through weak references.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventKey.h"
#include "framework/fsm/FSMBase.h"

class SolderControllerBase;

class SoldierFSM : public net::quillfen::FSMBase {
public:
    SoldierFSM();

    engine::Ref<SolderControllerBase> controllerBase;
    engine::Ref<SolderControllerBase> targetControllerBase;
    net::quillfen::FSMStateID curretFSMStateID = net::quillfen::FSMStateID::None;
    float dieEventDelay = 1.5f;
    SE soldierAttackAudio = SE::None;
    float attackTime = -1;

    SolderControllerBase* target() const { return targetControllerBase.get(); }
    SolderControllerBase* unit() const { return controllerBase.get(); }

    void FindTarget();
    void Event_AddANewBlockSuccess(net::quillfen::IslandDataPtr islandData);

    // One-shot timer tasks in seconds that die with this machine (and are dropped at its
    // destruction); answers the task id.
    int ScheduleOwned(float seconds, engine::Action task);
    void CancelOwned(int pid);


    void Deserialize(engine::FieldReader& r) override;

protected:
    void ConfigFSM() override;
    void InitComponent() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<int> ownedTasks_;
};

// No behaviour of its own; kept as types other code may name.
class MonsterFSM : public net::quillfen::FSMBase {};

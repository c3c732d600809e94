#pragma once
// The core of a unit's finite-state machine, run once a frame while the component is enabled.
// Before its first frame the machine is configured (ConfigFSM, then InitComponent) and enters the
// state whose id is defaultFSMStateID (a template setting). Each frame the current state reasons
// (at most one transition) and then gets StateStay, so a state entered this frame stays once too.
// Disabling the component suspends the machine and keeps its state; a set-up error, a default id
// that names no state, or a transition to a missing state leaves it inert.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/fsm/FSMState.h"
#include "framework/fsm/FSMStateID.h"

namespace net::quillfen {

class FSMBase : public engine::Component {
public:
    FSMBase() { EnableUpdate(); }
    FSMStateID defaultFSMStateID = FSMStateID::None;

    // Leaves the current state and enters the one with that id (Default: the start state).
    void ChanegActiveState(FSMStateID stateID);

    FSMState* currentFSMState() const { return currentFSMState_; }
    FSMState* defaultFSMState() const { return defaultFSMState_; }
    const std::vector<std::unique_ptr<FSMState>>& fsmStates() const { return fsmStates_; }
    bool configured() const { return configured_; }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Start() override;
    void Update() override;
    // Base: an empty state list. Overrides call the base first, then append their states.
    virtual void ConfigFSM();
    // Base: nothing. Overrides fetch the sibling components their states use.
    virtual void InitComponent() {}
    void InitDefaultState();

    void AddState(std::unique_ptr<FSMState> state) { fsmStates_.push_back(std::move(state)); }
    FSMState* FindState(FSMStateID id) const;

private:
    std::vector<std::unique_ptr<FSMState>> fsmStates_;
    FSMState* currentFSMState_ = nullptr;  // owned by fsmStates_
    FSMState* defaultFSMState_ = nullptr;  // owned by fsmStates_
    bool configured_ = false;
};

}  // namespace net::quillfen

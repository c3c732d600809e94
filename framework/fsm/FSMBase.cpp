/*
 * Runs a state machine: Start builds the states and enters the default one, and Update lets the
 * current state choose a transition before it stays. The current and default pointers point into
 * the state list, so both depend on that list staying unchanged while the machine runs.
 */
#include "framework/fsm/FSMBase.h"

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace net::quillfen {

void FSMBase::Deserialize(engine::FieldReader& reader) { reader("defaultFSMStateID", defaultFSMStateID); }

void FSMBase::Start() {
    ConfigFSM();
    for (const auto& state : fsmStates_) {
        if (state->configError()) {
            engine::Log::Error(gameObject().name() + ": 状态机配置错误, 该状态机不运行");
            return;
        }
    }
    configured_ = true;
    // Comes before the default state is entered, so its StateEnter can already use the components
    // fetched here.
    InitComponent();
    InitDefaultState();
}

void FSMBase::ConfigFSM() { fsmStates_.clear(); }

FSMState* FSMBase::FindState(FSMStateID id) const {
    for (const auto& state : fsmStates_)
        if (state->stateID == id) return state.get();
    return nullptr;
}

void FSMBase::InitDefaultState() {
    defaultFSMState_ = currentFSMState_ = FindState(defaultFSMStateID);
    if (currentFSMState_) currentFSMState_->StateEnter(*this);
}

void FSMBase::Update() {
    if (!currentFSMState_) return;
    currentFSMState_->Reason(*this);
    // Tested again because Reason may have moved the machine to an id without a state, which
    // leaves this null.
    if (currentFSMState_) currentFSMState_->StateStay(*this);
}

void FSMBase::ChanegActiveState(FSMStateID stateID) {
    if (currentFSMState_) currentFSMState_->StateExit(*this);
    currentFSMState_ = stateID == FSMStateID::Default ? defaultFSMState_ : FindState(stateID);
    if (currentFSMState_) currentFSMState_->StateEnter(*this);
}

}  // namespace net::quillfen

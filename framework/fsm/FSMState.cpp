/*
 * Builds a state's conditions through FSMConditionFactory and, when the state reasons, turns the
 * first one that holds into a transition of the machine. The list fixes the order of checking,
 * while the map only gives the target for an id.
 */
#include "framework/fsm/FSMState.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/fsm/FSMBase.h"
#include "framework/fsm/FSMConditionFactory.h"

namespace net::quillfen {

bool FSMState::AddConditioAndState(FSMConditionID conditionID, FSMStateID targetID) {
    if (conditionAndStateMap_.count(conditionID)) {
        engine::Log::Error("状态 " + std::to_string(static_cast<int>(stateID)) + " 重复添加条件 " +
                           std::to_string(static_cast<int>(conditionID)));
        configError_ = true;
        return false;
    }
    // Created before the pair is stored, so an id without a class leaves no target behind.
    if (!CreateCondittion(conditionID)) return false;
    conditionAndStateMap_[conditionID] = targetID;
    return true;
}

bool FSMState::CreateCondittion(FSMConditionID conditionID) {
    auto condition = FSMConditionFactory::Get().Create(conditionID);
    if (!condition) {
        engine::Log::Error("状态 " + std::to_string(static_cast<int>(stateID)) + " 的条件 " +
                           std::to_string(static_cast<int>(conditionID)) + " 没有注册的条件类");
        configError_ = true;
        return false;
    }
    fsmConditions_.push_back(std::move(condition));
    return true;
}

FSMCondition* FSMState::GetCondition(FSMConditionID conditionID) const {
    for (const auto& c : fsmConditions_)
        if (c->conditionID == conditionID) return c.get();
    return nullptr;
}

FSMStateID FSMState::TargetOf(FSMConditionID conditionID) const {
    auto found = conditionAndStateMap_.find(conditionID);
    return found == conditionAndStateMap_.end() ? FSMStateID::None : found->second;
}

// With NoHp added before Timer and both holding, NoHp's target is taken and Timer is not checked.
void FSMState::Reason(FSMBase& fsmBase) {
    for (const auto& condition : fsmConditions_) {
        if (condition->CheckCondition(fsmBase)) {
            fsmBase.ChanegActiveState(TargetOf(condition->conditionID));
            // The machine has left this state by now, so its remaining conditions must not cause a
            // second transition.
            return;
        }
    }
}

}  // namespace net::quillfen

#pragma once
// A state of a machine: an ordered list of conditions, each paired with the state to move to.
// Reason takes the first condition that holds; the ones after it are not evaluated that frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Trackable.h"
#include "framework/fsm/FSMCondition.h"
#include "framework/fsm/FSMConditionID.h"
#include "framework/fsm/FSMStateID.h"

namespace net::quillfen {

class FSMBase;

class FSMState : public engine::Trackable {
public:
    virtual ~FSMState() = default;

    FSMStateID stateID = FSMStateID::None;

    // Sets stateID; called once right after construction (see Create).
    virtual void Init() = 0;
    virtual void StateEnter(FSMBase& fsm) {}
    virtual void StateStay(FSMBase& fsm) {}
    virtual void StateExit(FSMBase& fsm) {}

    // Pairs a condition with its target and appends a new condition of that id. A second pair
    // for the same condition, or an id without a condition class, is a set-up error: logged,
    // nothing added, and the state marked broken (its machine then stays inert).
    bool AddConditioAndState(FSMConditionID conditionID, FSMStateID stateID);
    bool CreateCondittion(FSMConditionID conditionID);
    // The first condition with that id, or nullptr.
    FSMCondition* GetCondition(FSMConditionID conditionID) const;
    // At most one transition: that of the first condition that holds.
    void Reason(FSMBase& fsmBase);

    bool configError() const { return configError_; }
    const std::vector<std::unique_ptr<FSMCondition>>& conditions() const { return fsmConditions_; }
    // The target paired with a condition, or None.
    FSMStateID TargetOf(FSMConditionID conditionID) const;

    // Constructs an S and runs its Init, so the id is there from the start.
    template <class S, class... Args>
    static std::unique_ptr<S> Create(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        static_cast<FSMState&>(*s).Init();
        return s;
    }

private:
    std::map<FSMConditionID, FSMStateID> conditionAndStateMap_;
    std::vector<std::unique_ptr<FSMCondition>> fsmConditions_;
    bool configError_ = false;
};

}  // namespace net::quillfen

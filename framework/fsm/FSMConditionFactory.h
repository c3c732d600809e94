#pragma once
// Makes a condition from its id alone. Each condition class registers itself once, at namespace
// scope in its .cpp:  QF_REGISTER_FSM_CONDITION(NoHpCondition, FSMConditionID::NoHp);
#include <functional>
#include <map>
#include <memory>

#include "framework/fsm/FSMCondition.h"
#include "framework/fsm/FSMConditionID.h"

namespace net::quillfen {

class FSMConditionFactory {
public:
    using Maker = std::function<std::unique_ptr<FSMCondition>()>;
    static FSMConditionFactory& Get();

    template <class C>
    bool Add(FSMConditionID id) {
        return Add(id, [] { return FSMCondition::Create<C>(); });
    }
    // False (and a log line) if the id already has a class.
    bool Add(FSMConditionID id, Maker maker);
    bool Has(FSMConditionID id) const { return makers_.count(id) != 0; }
    // A new condition, or nullptr if the id has no class.
    std::unique_ptr<FSMCondition> Create(FSMConditionID id) const;
    // Test-only.
    void Remove(FSMConditionID id) { makers_.erase(id); }

private:
    std::map<FSMConditionID, Maker> makers_;
};

}  // namespace net::quillfen

#define QF_FSM_CONCAT2(a, b) a##b
#define QF_FSM_CONCAT(a, b) QF_FSM_CONCAT2(a, b)
#define QF_REGISTER_FSM_CONDITION(Type, Id)                                                 \
    [[maybe_unused]] static const bool QF_FSM_CONCAT(qf_registered_condition_, __COUNTER__) = \
        ::net::quillfen::FSMConditionFactory::Get().Add<Type>(Id)

#pragma once
// A condition of a state: when CheckCondition holds, the machine takes the transition paired with
// it. Conditions may keep per-unit data (every machine builds its own) and may have side effects.
#include <memory>

#include "engine/core/Trackable.h"
#include "framework/fsm/FSMConditionID.h"

namespace net::quillfen {

class FSMBase;

class FSMCondition : public engine::Trackable {
public:
    virtual ~FSMCondition() = default;
    FSMConditionID conditionID = FSMConditionID::No;

    // Sets conditionID; called once right after construction (see Create).
    virtual void Init() = 0;
    virtual bool CheckCondition(FSMBase& fsm) = 0;

    // Constructs a C and runs its Init, so the id is there from the start.
    template <class C, class... Args>
    static std::unique_ptr<FSMCondition> Create(Args&&... args) {
        std::unique_ptr<FSMCondition> c = std::make_unique<C>(std::forward<Args>(args)...);
        c->Init();
        return c;
    }
};

}  // namespace net::quillfen

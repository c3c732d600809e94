/*
 * Maps condition ids to the makers that build them; the first maker registered for an id is kept,
 * and Create runs it anew on each call.
 */
#include "framework/fsm/FSMConditionFactory.h"

#include <string>

#include "engine/core/Log.h"

namespace net::quillfen {

FSMConditionFactory& FSMConditionFactory::Get() {
    // Built on first use, because registrations run during static initialization, whose order
    // across .cpp files is unspecified.
    static FSMConditionFactory factory;
    return factory;
}

bool FSMConditionFactory::Add(FSMConditionID id, Maker maker) {
    if (makers_.count(id)) {
        engine::Log::Error("状态机条件重复注册: " + std::to_string(static_cast<int>(id)));
        return false;
    }
    makers_[id] = std::move(maker);
    return true;
}

std::unique_ptr<FSMCondition> FSMConditionFactory::Create(FSMConditionID id) const {
    auto found = makers_.find(id);
    return found == makers_.end() ? nullptr : found->second();
}

}  // namespace net::quillfen

/*
 * Builds state behaviours from factories registered under their type names; an unregistered name
 * gives nullptr.
 */
#include "engine/anim/StateBehaviour.h"

namespace engine {

// Created on first use, so registrations during static initialisation find it ready.
StateBehaviourRegistry& StateBehaviourRegistry::Get() {
    static StateBehaviourRegistry registry;
    return registry;
}

std::shared_ptr<StateBehaviour> StateBehaviourRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine

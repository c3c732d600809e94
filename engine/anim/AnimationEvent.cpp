/*
 * Delivers a clip's event to components by looking its method name up among the registered
 * invokers.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/core/GameObject.h"

namespace engine {

// Built on first use, so static registrations in other .cpp files work in whatever order they run.
AnimationEventRegistry& AnimationEventRegistry::Get() {
    static AnimationEventRegistry registry;
    return registry;
}

bool AnimationEventRegistry::Add(std::string function, Invoker invoker) {
    entries_.emplace_back(std::move(function), std::move(invoker));
    return true;
}

int AnimationEventRegistry::Send(GameObject& object, const AnimationEvent& e) const {
    int received = 0;
    // A copy: a receiver may add or remove components.
    const auto components = object.components();
    for (const auto& c : components) {
        if (!c || c->isDestroyed() || !c->enabled()) continue;
        for (const auto& [name, invoke] : entries_) {
            if (name != e.functionName) continue;
            // False means the name belongs to another type, so the search goes on; the first match
            // ends it, and a component receives an event once.
            if (invoke(*c, e)) { ++received; break; }
        }
    }
    return received;
}

}  // namespace engine

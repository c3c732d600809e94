/*
 * Keeps one process-wide table from names to component factories and another from C++ types back
 * to names.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    // Built on first use, so registrations that run during static initialisation find it ready.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    if (byName_.count(name)) {
        Log::Error("组件类型重复注册: " + name);
        return false;
    }
    // Copies the name before the next line moves it; a type added under a second name keeps
    // reporting its first.
    byType_.emplace(type, name);
    byName_.emplace(std::move(name), std::move(factory));
    return true;
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second();
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? std::string() : it->second;
}

}  // namespace engine

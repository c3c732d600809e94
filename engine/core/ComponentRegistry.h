#pragma once
// Component types by name, so that template and scene files can create them. A component type
// registers itself once, at namespace scope in its .cpp:  QF_REGISTER_COMPONENT(MyComponent);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    static ComponentRegistry& Get();

    template <class T>
    bool Add(std::string name) {
        return Add(std::move(name), typeid(T), [] {
            auto component = std::make_shared<T>();
            Component::ApplyDefaultUpdates(*component);
            return std::static_pointer_cast<Component>(std::move(component));
        });
    }
    bool Add(std::string name, std::type_index type, Factory factory);

    // A new component of the named type, or nullptr if no such type is registered.
    std::shared_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const { return byName_.count(std::string(name)) != 0; }
    std::string NameOf(std::type_index type) const;

private:
    std::map<std::string, Factory, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace engine

#define QF_REG_CONCAT2(a, b) a##b
#define QF_REG_CONCAT(a, b) QF_REG_CONCAT2(a, b)
#define QF_REGISTER_COMPONENT_AS(Type, Name) \
    [[maybe_unused]] static const bool QF_REG_CONCAT(qf_registered_component_, __COUNTER__) = \
        ::engine::ComponentRegistry::Get().Add<Type>(Name)
#define QF_REGISTER_COMPONENT(Type) QF_REGISTER_COMPONENT_AS(Type, #Type)

#pragma once
// Animation events: moments in a clip that call a method, by name, on the components of the
// animated object. A component type makes a method reachable once, in its .cpp:
//   QF_ANIMATION_EVENT(IslandAnimationEvent, AnimationStep);
// The method may take nothing, a float, an int, a text (std::string or const std::string&) or
// the whole const AnimationEvent&; the clip's event supplies the value.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

struct AnimationEvent {
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    float time = 0;  // in the clip
};

class AnimationEventRegistry {
public:
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;  // false: not this type
    static AnimationEventRegistry& Get();

    bool Add(std::string function, Invoker invoker);

    template <class T, class M>
    bool AddMethod(std::string function, M method) {
        return Add(std::move(function), [method](Component& c, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            Call(*t, method, e);
            return true;
        });
    }

    // Calls `e.functionName` on every enabled component of `object` that exposes it, in component
    // order; returns how many received it.
    int Send(GameObject& object, const AnimationEvent& e) const;

private:
    template <class T, class R, class Arg>
    static void Call(T& t, R (T::*method)(Arg), const AnimationEvent& e) {
        using A = std::remove_cvref_t<Arg>;
        if constexpr (std::is_same_v<A, float> || std::is_same_v<A, double>) (t.*method)(e.floatParameter);
        else if constexpr (std::is_same_v<A, int>) (t.*method)(e.intParameter);
        else if constexpr (std::is_same_v<A, std::string>) (t.*method)(e.stringParameter);
        else if constexpr (std::is_same_v<A, AnimationEvent>) (t.*method)(e);
        else static_assert(sizeof(A) == 0, "animation event methods take float, int, text or AnimationEvent");
    }
    template <class T, class R>
    static void Call(T& t, R (T::*method)(), const AnimationEvent&) { (t.*method)(); }

    std::vector<std::pair<std::string, Invoker>> entries_;
};

}  // namespace engine

#define QF_ANIM_CONCAT2(a, b) a##b
#define QF_ANIM_CONCAT(a, b) QF_ANIM_CONCAT2(a, b)
#define QF_ANIMATION_EVENT(Type, Method) \
    [[maybe_unused]] static const bool QF_ANIM_CONCAT(qf_animation_event_, __COUNTER__) = \
        ::engine::AnimationEventRegistry::Get().AddMethod<Type>(#Method, &Type::Method)

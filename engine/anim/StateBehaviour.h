#pragma once
// Code that runs when an animator enters or leaves a state ("the landing ended: tell the stage").
// Named in the controller data per state, created by type name like components:
//   QF_REGISTER_STATE_BEHAVIOUR(AnimatorEvent);
// and given the behaviour's settings from the data. Code can also attach one to a state directly.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Animator;
class FieldReader;

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds of the state's clip
    float normalizedTime = 0;  // 1 = one full pass; grows past 1 on loops and held ends
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
    // Settings from the controller data.
    virtual void Deserialize(FieldReader& reader) {}
};

class StateBehaviourRegistry {
public:
    using Factory = std::function<std::shared_ptr<StateBehaviour>()>;
    static StateBehaviourRegistry& Get();
    template <class T>
    bool Add(std::string name) {
        factories_[std::move(name)] = [] { return std::make_shared<T>(); };
        return true;
    }
    std::shared_ptr<StateBehaviour> Create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine

#define QF_SB_CONCAT2(a, b) a##b
#define QF_SB_CONCAT(a, b) QF_SB_CONCAT2(a, b)
#define QF_REGISTER_STATE_BEHAVIOUR(Type) \
    [[maybe_unused]] static const bool QF_SB_CONCAT(qf_state_behaviour_, __COUNTER__) = \
        ::engine::StateBehaviourRegistry::Get().Add<Type>(#Type)

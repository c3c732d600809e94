#pragma once
// Small helpers of unit animation: clips switching parts of a model on and off, a state that
// announces on the bus when it is left, and the length of a clip by name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class AnimEventHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;
    // Out-of-range indices (bad clip data) are ignored.
    void SetEnable(int index);
    void SetDisable(int index);
    void Deserialize(engine::FieldReader& r) override;
};

// Publishes `eventKey` (no argument) when the animation state it sits on is left.
class AnimatorEvent : public engine::StateBehaviour {
public:
    std::string eventKey;
    void Deserialize(engine::FieldReader& r) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class AnimatorExtension {
public:
    // Seconds of the clip called `name`, or -1 when the controller has none.
    static float GetAnimationLength(const engine::Animator& animator, std::string_view name);
};

// No behaviour of its own; kept as a type other code may name.
class SoldierState : public engine::Component {};

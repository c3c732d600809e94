#pragma once
// Plays a data-defined animation controller on its object: named float/int/bool/trigger
// parameters, states with clip lengths, transitions on conditions and exit times, events that call
// component methods by name, state behaviours, and clips that move the object's transform. Runs
// once a frame after the components' Update, on scaled time unless `unscaledTime` is set, and only
// while active and enabled. Re-enabling starts again from the default state with default values.
// Template settings: "controller" (resource path) or "controllerData" (inline), "speed",
// "unscaledTime".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Animator : public Component {
public:
    void Deserialize(FieldReader& reader) override;
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Switches to `state` now, at `normalizedTime` of its clip (exit and enter behaviours run).
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    // Advances by `dt` seconds at once (0 applies the current pose and pending state changes).
    void Evaluate(float dt);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // Length in seconds of the clip named `clip`; 0 (and a log line) when there is none.
    float GetClipLength(std::string_view clip) const;

    float speed = 1;
    bool unscaledTime = false;

    // Code-side behaviours for a state, in addition to those named in the data.
    void AddStateBehaviour(std::string_view state, std::shared_ptr<StateBehaviour> behaviour);

    // Called by the animation system once a frame.
    void Tick(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Param(std::string_view name, const char* op) const;
    void ResetToDefault();
    void Enter(int state, float time);
    void Exit();
    void FireEvents(float from, float to, bool includeFrom);
    void ApplyCurves();
    bool TryTransitions();
    bool Passes(const AnimTransitionDef& t) const;
    float StateLength() const;
    AnimatorStateInfo Info() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours_;  // per state
    int state_ = -1;
    float time_ = 0;  // seconds into the state
    bool pendingEnter_ = true;  // enter behaviours and the first events are due
    bool includeStart_ = true;
    uint64_t serial_ = 0;  // bumps on every state change
    bool enabledBefore_ = false;
    std::vector<Vec3> curveBase_;  // per curve of the current clip, for relative curves
    mutable std::vector<std::string> warned_;
    friend class AnimatorSystem;
    bool registered_ = false;
};

}  // namespace engine

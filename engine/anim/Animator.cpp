/*
 * Plays a controller's states: each tick advances the clip time, fires the events passed, applies
 * curves, updates the state's behaviours and then looks for a transition. Parameters live in
 * values_ as floats, indexed like the controller's parameters, and are written by callers and by
 * parameter curves. Callbacks may switch state or destroy the object in the middle of a tick, so
 * serial_ is raised when a state is set or entered, and code that has run a callback compares it
 * before going on. A controller must be set before states or parameters can be used.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

QF_REGISTER_COMPONENT(Animator);

void Animator::Deserialize(FieldReader& reader) {
    reader("speed", speed);
    reader("unscaledTime", unscaledTime);
    std::string path;
    // A controller path takes precedence: when it is given but fails to load, the inline data is
    // not tried.
    if (reader("controller", path) && !path.empty()) {
        if (auto c = AnimatorController::Load(path)) SetController(std::move(c));
    } else if (const auto* inline_ = reader.Raw("controllerData")) {
        SetController(AnimatorController::FromJson(*inline_, reader.where()));
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    behaviours_.clear();
    if (controller_) {
        // behaviours_ runs parallel to the controller's states. The instances are created for this
        // animator, so they can hold their own data although the controller is shared. Behaviours
        // added by AddStateBehaviour are lost when a controller is set.
        behaviours_.resize(controller_->states.size());
        for (size_t i = 0; i < controller_->states.size(); ++i) {
            for (const auto& def : controller_->states[i].behaviours) {
                auto b = StateBehaviourRegistry::Get().Create(def.type);
                if (!b) {
                    Log::Error("Animator: unknown state behaviour \"" + def.type + "\" on state \"" +
                               controller_->states[i].name + "\"");
                    // An unknown type costs only that behaviour; the state itself still works.
                    continue;
                }
                FieldReader reader(def.settings, nullptr, "state behaviour " + def.type);
                b->Deserialize(reader);
                behaviours_[i].push_back(std::move(b));
            }
        }
    }
    ResetToDefault();
}

void Animator::ResetToDefault() {
    values_.clear();
    state_ = -1;
    time_ = 0;
    pendingEnter_ = true;
    includeStart_ = true;
    if (!controller_) return;
    // Values are pushed in parameter order, because the rest of the code uses one index for both
    // lists. Triggers start cleared whatever their default says.
    for (const auto& p : controller_->parameters) values_.push_back(p.type == AnimParamType::Trigger ? 0 : p.defaultValue);
    // A default state out of range is pulled to the nearest valid one: 5 with three states becomes
    // 2. Without states it stays -1, and Tick does nothing.
    if (!controller_->states.empty()) state_ = std::clamp(controller_->defaultState, 0, (int)controller_->states.size() - 1);
    ++serial_;
}

void Animator::OnEnable() {
    // The first enable keeps parameters and a Play made before it; each later enable starts over
    // from the default state.
    if (enabledBefore_) ResetToDefault();
    enabledBefore_ = true;
    gameObject().world().GetOrAddSystem<AnimatorSystem>().Register(*this);
}

void Animator::OnDisable() {
    // Looks the system up without creating it, since there is nothing to unregister from when it
    // does not exist.
    if (auto* sys = gameObject().world().GetSystem<AnimatorSystem>()) sys->Unregister(*this);
}

// Returns the parameter's index, or -1 when it is unknown. The error is logged once per name and
// per kind of access, so a call made each frame does not flood the log. Setters then do nothing
// and getters return 0.
int Animator::Param(std::string_view name, const char* op) const {
    const int i = controller_ ? controller_->FindParam(name) : -1;
    if (i < 0) {
        const std::string key = std::string(op) + ":" + std::string(name);
        if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
            warned_.push_back(key);
            Log::Error("Animator on \"" + gameObject().name() + "\": no parameter \"" + std::string(name) + "\"");
        }
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, "set"); i >= 0) values_[i] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, "set"); i >= 0) values_[i] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, "set"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
    if (int i = Param(name, "set"); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, "set"); i >= 0) values_[i] = 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, "get");
    return i >= 0 ? values_[i] : 0;
}
// Rounds instead of cutting off, so a curve that leaves 2.9999 in the parameter reads as 3.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParam(name) >= 0; }
bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state) >= 0; }

// A state without a clip has length 0, which callers must check before dividing.
float Animator::StateLength() const {
    if (!controller_ || state_ < 0) return 0;
    const int clip = controller_->states[state_].clip;
    return clip >= 0 ? controller_->clips[clip].length : 0;
}

AnimatorStateInfo Animator::Info() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const auto& s = controller_->states[state_];
    info.name = s.name;
    info.length = StateLength();
    info.loop = s.clip >= 0 && controller_->clips[s.clip].loop;
    // The time is not wrapped for loops: 5 seconds into a 2 second clip gives 2.5. With no length
    // to divide by, the state reads 0 until it is entered and 1 afterwards.
    info.normalizedTime = info.length > 0 ? time_ / info.length : (pendingEnter_ ? 0.0f : 1.0f);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return Info(); }

float Animator::GetClipLength(std::string_view clip) const {
    const int i = controller_ ? controller_->FindClip(clip) : -1;
    if (i < 0) {
        Log::Error("Animator on \"" + gameObject().name() + "\": no clip \"" + std::string(clip) + "\"");
        return 0;
    }
    return controller_->clips[i].length;
}

void Animator::AddStateBehaviour(std::string_view state, std::shared_ptr<StateBehaviour> behaviour) {
    const int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0 || !behaviour) {
        Log::Error("Animator: cannot attach a behaviour to unknown state \"" + std::string(state) + "\"");
        return;
    }
    behaviours_[i].push_back(std::move(behaviour));
}

// Only selects the state; the next Tick enters it, so OnStateEnter does not run inside this call.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) {
        Log::Error("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(state) + "\" to play");
        return;
    }
    // A state still waiting to be entered gets no exit call, which keeps enter and exit paired
    // when Play is called twice before a tick.
    if (!pendingEnter_) Exit();
    if (isDestroyed()) return;
    state_ = i;
    // StateLength must be read after state_ changes, as it measures the new state: 0.5 of a 4
    // second clip starts at 2 seconds. A state without a clip starts at 0.
    time_ = std::max(0.0f, normalizedTime) * StateLength();
    pendingEnter_ = true;
    includeStart_ = true;
    ++serial_;
}

void Animator::Exit() {
    if (state_ < 0) return;
    const auto info = Info();
    const auto list = behaviours_[state_];  // a behaviour may attach others
    for (const auto& b : list) b->OnStateExit(*this, info);
}

// Makes the state current before any behaviour hears of it, so a behaviour that queries the
// animator sees the new state and time.
void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    pendingEnter_ = false;
    includeStart_ = true;
    ++serial_;
    // Relative curves move from where the object stands when the state begins.
    curveBase_.clear();
    // One base is stored per curve, in curve order, because ApplyCurves finds it by the curve's
    // index.
    const int clip = controller_->states[state_].clip;
    if (clip >= 0) {
        Transform& t = transform();
        for (const auto& c : controller_->clips[clip].curves) {
            switch (c.property) {
                case CurveProperty::LocalPosition: curveBase_.push_back(t.localPosition()); break;
                case CurveProperty::LocalScale: curveBase_.push_back(t.localScale()); break;
                case CurveProperty::LocalEuler: curveBase_.push_back(t.localEulerAngles()); break;
                case CurveProperty::Parameter: curveBase_.push_back({values_[c.param], 0, 0}); break;
            }
        }
    }
    const auto info = Info();
    const uint64_t serial = serial_;
    const auto list = behaviours_[state_];
    for (const auto& b : list) {
        b->OnStateEnter(*this, info);
        // If a behaviour started another state, the rest of this list belongs to a state that is
        // no longer current.
        if (serial != serial_ || isDestroyed()) return;
    }
}

// Fires the events after `from` and up to `to`. Leaving out `from` keeps an event on a tick
// boundary from firing twice: with ticks 0 to 0.1 and 0.1 to 0.2, an event at 0.1 fires in the
// first only. includeFrom is for the first step of a state, so that an event at its start is not
// lost.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const int clip = controller_->states[state_].clip;
    if (clip < 0) return;
    const auto& def = controller_->clips[clip];
    if (def.events.empty()) return;
    const float len = def.length;
    const uint64_t serial = serial_;
    auto fire = [&](const AnimEventDef& e) {
        AnimationEvent ev{e.function, e.floatParameter, e.intParameter, e.stringParameter, e.time};
        // No receiver is logged once per function name, and playback goes on.
        if (AnimationEventRegistry::Get().Send(gameObject(), ev) == 0) {
            const std::string key = "event:" + e.function;
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                warned_.push_back(key);
                Log::Error("Animator on \"" + gameObject().name() + "\": event \"" + e.function + "\" has no receiver");
            }
        }
        // False tells the loops to stop, because the receiver changed the state or destroyed the
        // object and the remaining events are out of date.
        return serial == serial_ && !isDestroyed();
    };
    auto inWindow = [&](float t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!def.loop || len <= 0) {
        for (const auto& e : def.events)
            if (inWindow(e.time) && !fire(e)) return;
        return;
    }
    // A looping clip fires each event once per pass.
    const int firstPass = static_cast<int>(std::floor(from / len));
    // A long step can span several passes. With length 2 and a step from 1.5 to 4.2, passes 0 to 2
    // are visited; an event at 0.5 is tested at 0.5, 2.5 and 4.5, and fires once, at 2.5.
    const int lastPass = static_cast<int>(std::floor(to / len));
    for (int pass = std::max(0, firstPass); pass <= lastPass; ++pass)
        for (const auto& e : def.events) {
            // An event at the very end of a pass is the same moment as the next pass's start.
            if (e.time >= len && def.events.front().time <= 0) continue;
            if (inWindow(pass * len + e.time) && !fire(e)) return;
        }
}

void Animator::ApplyCurves() {
    const int clip = controller_->states[state_].clip;
    if (clip < 0) return;
    const auto& def = controller_->clips[clip];
    if (def.curves.empty()) return;
    float local = time_;
    // A looping clip wraps, so time 5 in a 2 second clip samples at 1; otherwise the last pose is
    // held.
    if (def.loop && def.length > 0) local = std::fmod(time_, def.length);
    else local = std::min(time_, def.length);
    Transform& t = transform();
    for (size_t i = 0; i < def.curves.size(); ++i) {
        const auto& c = def.curves[i];
        if (c.property == CurveProperty::Parameter) {
            float x = 0, y = 0, z = 0;
            c.Evaluate(local, x, y, z);
            // A relative curve adds to the value stored on entry, not to the current one;
            // otherwise the offset would pile up with each tick.
            values_[c.param] = (c.relative && i < curveBase_.size() ? curveBase_[i].x : 0) + x;
            continue;
        }
        // Starts from the current transform, so a curve for a single axis leaves the other two as
        // they are. A negative axis writes all three.
        Vec3 v;
        switch (c.property) {
            case CurveProperty::LocalPosition: v = t.localPosition(); break;
            case CurveProperty::LocalScale: v = t.localScale(); break;
            case CurveProperty::LocalEuler: v = t.localEulerAngles(); break;
            case CurveProperty::Parameter: break;
        }
        float x = 0, y = 0, z = 0;
        c.Evaluate(local, x, y, z);
        const Vec3 base = c.relative && i < curveBase_.size() ? curveBase_[i] : Vec3{};
        const Vec3 value{base.x + x, base.y + y, base.z + z};
        if (c.axis < 0) v = value;
        else if (c.axis == 0) v.x = value.x;
        else if (c.axis == 1) v.y = value.y;
        else v.z = value.z;
        switch (c.property) {
            case CurveProperty::LocalPosition: t.setLocalPosition(v); break;
            case CurveProperty::LocalScale: t.setLocalScale(v); break;
            case CurveProperty::LocalEuler: t.setLocalEulerAngles(v); break;
            case CurveProperty::Parameter: break;
        }
    }
}

// All conditions must hold. A transition with neither conditions nor an exit time passes at once.
bool Animator::Passes(const AnimTransitionDef& t) const {
    // Without this, a transition from any state would restart its own target on each tick while
    // its condition stays true.
    if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
    if (t.exitTime) {
        const float len = StateLength();
        // Loops are not wrapped here either, so an exit time of 0.75 stays satisfied once the
        // first pass has reached it. A state without length counts as finished.
        const float n = len > 0 ? time_ / len : 1.0f;
        if (n < *t.exitTime) return false;
    }
    for (const auto& c : t.conditions) {
        const float v = values_[c.param];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Equals: ok = v == c.value; break;
            case ConditionMode::NotEqual: ok = v != c.value; break;
            case ConditionMode::Greater: ok = v > c.value; break;
            case ConditionMode::Less: ok = v < c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition, the first that passes, and returns whether one was taken.
bool Animator::TryTransitions() {
    const auto& transitions = controller_->transitions;
    // Transitions from any state are looked at first, then the state's own, in file order.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : transitions) {
            if (pass == 0 ? t.from >= 0 : t.from != state_) continue;
            if (!Passes(t)) continue;
            // Triggers are used up only once the whole transition has passed, so a failed check
            // leaves them set. Clearing them before Exit lets an exit behaviour set one again for
            // the next state.
            for (const auto& c : t.conditions)
                if (controller_->parameters[c.param].type == AnimParamType::Trigger) values_[c.param] = 0;
            const uint64_t serial = serial_;
            Exit();
            // The exit behaviours may have replaced the state or the controller, in which case t
            // must not be read again.
            if (serial != serial_ || isDestroyed()) return true;
            Enter(t.to, 0);
            // Applies the new state's pose at time 0 in this same tick, so the old pose is not
            // left standing until the next one.
            if (!isDestroyed()) ApplyCurves();
            return true;
        }
    return false;
}

void Animator::Evaluate(float dt) { Tick(dt); }

void Animator::Tick(float dt) {
    if (!controller_ || state_ < 0 || isDestroyed()) return;
    if (pendingEnter_) {
        Enter(state_, time_);
        // Still pending means an enter behaviour called Play; that state is entered on the next
        // tick.
        if (isDestroyed() || pendingEnter_) return;
    }
    const uint64_t serial = serial_;
    const float stateSpeed = controller_->states[state_].speed * speed;
    const float from = time_;
    // Time never runs backwards: a negative speed holds the clip where it is.
    time_ += std::max(0.0f, dt * stateSpeed);
    // Read and cleared before events fire, so that a receiver calling Play can set it again for
    // the new state.
    const bool includeFrom = includeStart_;
    includeStart_ = false;
    FireEvents(from, time_, includeFrom);
    // A receiver may have switched state, and the curves and behaviours below would then act on
    // the wrong one.
    if (serial != serial_ || isDestroyed()) return;
    ApplyCurves();
    const auto info = Info();
    const auto list = behaviours_[state_];
    for (const auto& b : list) {
        b->OnStateUpdate(*this, info);
        if (serial != serial_ || isDestroyed()) return;
    }
    // Checked last, so conditions see the parameters written by this tick's events, curves and
    // behaviours.
    TryTransitions();
}

}  // namespace engine

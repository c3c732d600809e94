#pragma once
// The base of every behaviour attached to a scene object. The world calls, in this order over a
// component's life: Awake (when its object is first active), OnEnable, Start (before its first
// Update), Update and LateUpdate every frame while enabled, OnDisable, and OnDestroy (at the end
// of the frame in which it or its object was destroyed). Pause and quit reach every component.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class FieldReader;
class Collider;

class Component : public Object {
public:
    // Ends whatever is still tied to this component (see Tie).
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // A component is named after its object.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    template <class T>
    T* GetComponent() const;

    // Runs `routine` on this component until it ends, is stopped, or this component's object is
    // deactivated or destroyed. The routine runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Ties `end` (an unsubscribe, a release) to this component's life, as a listener belongs to its
    // node: what is tied while the component is enabled ends right after its next OnDisable; what is
    // tied before that (in Awake, or while disabled) ends with its destruction. Each end runs once.
    void Tie(std::function<void()> end);
    // Tie for a receiver known only as an Object (a bound callback's owner): false, and nothing
    // tied, when it is not a live component.
    static bool TieTo(const Object* receiver, std::function<void()> end);

    // Settings from a template or scene file, read before Awake.
    virtual void Deserialize(FieldReader& reader) {}

    // Set by a kind of component that a system gathers from the whole tree (renderers, cameras),
    // so that the gathering walk reads a byte instead of asking every component its type; 0 for
    // everything else. The values belong to the folder that sets them.
    uint8_t listTag() const { return listTag_; }

    // The name under which the registry knows this type ("" if unregistered).
    std::string TypeName() const;

    // Problems of this component's own set-up that its settings alone reveal (a missing anchor, an
    // empty required reference), one readable line each. Asked by the content check after the
    // settings were read and before Awake; the game itself never asks.
    virtual void CollectSetupWarnings(std::vector<std::string>& warnings) const {}

    // True when T (or a class between it and Component) declares its own Update or LateUpdate.
    // Asked here, in Component's scope, because most overrides are protected: from anywhere else the
    // look-up would fail. An override out of reach (declared protected or private further down)
    // still means "declared", so a doubt errs on the side of ticking.
    template <class T>
    static constexpr bool DeclaresFrameHooks() {
        constexpr bool update = [] {
            if constexpr (requires { &T::Update; })
                return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
            else
                return true;
        }();
        constexpr bool late = [] {
            if constexpr (requires { &T::LateUpdate; })
                return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
            else
                return true;
        }();
        return update || late;
    }

    // Files a freshly made T for per-frame updates at order 0 when T declares Update or LateUpdate
    // and did not state a wish of its own (EnableUpdate or DisableUpdate) while being constructed.
    // AddComponent<T> and the component registry call it before the component is registered.
    template <class T>
    static void ApplyDefaultUpdates(T& component) {
        if constexpr (DeclaresFrameHooks<T>()) {
            Component& c = component;
            if (!c.updateWishStated_) c.wantsUpdate_ = true;
        }
    }

protected:
    Component() = default;
    void setListTag(uint8_t tag) { listTag_ = tag; }

    // Per-frame Update and LateUpdate: a component type that declares either ticks at order 0
    // without asking (see ApplyDefaultUpdates); one that declares neither never enters the world's
    // tick list. EnableUpdate(order) files it under another order (lower runs first; equal orders
    // keep registration order), DisableUpdate takes it out until asked again. Safe to call at any
    // time, also from the constructor (the world picks the wish up at registration).
    void EnableUpdate(int order = 0);
    void DisableUpdate();
    bool wantsUpdate() const { return wantsUpdate_; }
    int updateOrder() const { return updateOrder_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

public:
    // Contact callbacks, called by the physics queries when colliders start and stop overlapping.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool wantsUpdate_ = false;
    bool updateWishStated_ = false;  // EnableUpdate or DisableUpdate was called
    int updateOrder_ = 0;
    uint8_t listTag_ = 0;
    bool registered_ = false;   // known to the world (its object is in a scene)
    uint64_t registrationSeq_ = 0;
    bool inTicks_ = false;      // in the world's tick list
    int tickOrder_ = 0;         // the order it was filed under there
    std::vector<std::function<void()>> untilDisable_;  // tied while enabled
    std::vector<std::function<void()>> untilDestroy_;  // tied while not enabled
    // Runs and forgets the ends tied to the enabled period (all of them too when `all`).
    void EndTies(bool all);
};

}  // namespace engine

// GetComponent<T> is defined with GameObject.
#include "engine/core/GameObject.h"

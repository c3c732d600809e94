#pragma once
// The base of every behaviour attached to a scene object. The world calls, in this order over a
// component's life: Awake (when its object is first active), OnEnable, Start (before its first
// Update), Update and LateUpdate every frame while enabled, OnDisable, and OnDestroy (at the end
// of the frame in which it or its object was destroyed). Pause and quit reach every component.
#include <cstdint>
#include <string>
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
    ~Component() override = default;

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

    // Settings from a template or scene file, read before Awake.
    virtual void Deserialize(FieldReader& reader) {}

    // The name under which the registry knows this type ("" if unregistered).
    std::string TypeName() const;

    // Problems of this component's own set-up that its settings alone reveal (a missing anchor, an
    // empty required reference), one readable line each. Asked by the content check after the
    // settings were read and before Awake; the game itself never asks.
    virtual void CollectSetupWarnings(std::vector<std::string>& warnings) const {}

protected:
    Component() = default;

    // Per-frame Update and LateUpdate are opt-in: a component that overrides them calls
    // EnableUpdate (usually in its constructor or Awake). Lower orders run first; equal orders keep
    // the order in which components were registered. Safe to call at any time, also from the
    // constructor (the world picks the wish up when the component is registered).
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
    int updateOrder_ = 0;
    bool registered_ = false;   // known to the world (its object is in a scene)
    uint64_t registrationSeq_ = 0;
    uint64_t tickTicket_ = 0;   // matches the world's tick-list entry while it holds one
};

}  // namespace engine

// GetComponent<T> is defined with GameObject.
#include "engine/core/GameObject.h"

#pragma once
// The base of the few services that must be components because they need the per-frame callback
// (the timer, the fight manager). The first live component of T to wake registers itself and runs
// Init(); later ones stay in their scene unregistered. Instance() makes a persistent object named
// after T when no live instance is registered; a destroyed instance counts as absent.
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/core/TypeNames.h"

namespace net::quillfen {

template <class T>
class BehaviourSingletonBase : public engine::Component {
public:
    // The registered instance, made on a new persistent object if there is none. Needs a world.
    static T& Instance() {
        if (T* live = Existing()) return *live;
        engine::GameObject& go = engine::World::Current().CreateObject("");
        go.world().DontDestroyOnLoad(go);
        T& created = go.AddComponent<T>();
        // Awake registered it already unless an override of Awake forgot the base call.
        if (Existing() != &created) static_cast<BehaviourSingletonBase&>(created).Register();
        go.setName(PrettyTypeName(typeid(T)));
        return *Existing();
    }
    // The registered live instance, or nullptr; never creates one.
    static T* Existing() {
        T* t = Slot().get();
        return t && !t->isDestroying() ? t : nullptr;
    }
    static bool HasInstance() { return Existing() != nullptr; }
    // Test-only: forgets the registration (the component itself stays where it is).
    static void ResetForTests() { Slot().reset(); }

    bool isRegisteredInstance() const { return Existing() == this; }

protected:
    BehaviourSingletonBase() = default;
    // One-time set-up of the registered instance.
    virtual void Init() {}
    // Overrides must call the base: this is where the component registers.
    void Awake() override { Register(); }

private:
    void Register() {
        if (Existing()) return;  // a duplicate stays unregistered and its Init does not run
        Slot() = engine::Ref<T>(static_cast<T*>(this));
        Init();
    }
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace net::quillfen

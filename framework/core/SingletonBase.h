#pragma once
// The base of every plain (non-scene) service: one lazily created instance per concrete T that
// lives until the process ends. Creation is two-phase so that Init() reaches T's override: the
// object is constructed, then Init() runs, then T's AfterInit() (its further construction steps),
// and only then is the instance published.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "framework/core/TypeNames.h"

namespace net::quillfen {

template <class T>
class SingletonBase {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (slot) return *slot;
        // An Init that reaches back for its own Instance() would otherwise build a second T and
        // recurse until the stack runs out; it gets the object being set up instead.
        if (T* building = Building()) {
            engine::Log::Error("单例在初始化时被再次访问: " + PrettyTypeName(typeid(T)));
            return *building;
        }
        auto created = std::unique_ptr<T>(new T());
        Building() = created.get();
        static_cast<SingletonBase&>(*created).Init();
        static_cast<SingletonBase&>(*created).AfterInit();
        Building() = nullptr;
        slot = std::move(created);
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }

    // Test-only: forgets the instance so that the next access creates a fresh one.
    static void ResetForTests() { Slot().reset(); }

    virtual ~SingletonBase() = default;

protected:
    SingletonBase() = default;
    virtual void Init() {}
    // Construction steps of T that must run after Init().
    virtual void AfterInit() {}

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    // The instance under construction (owned by Instance()'s local while Init runs).
    static T*& Building() {
        static T* building = nullptr;
        return building;
    }
};

}  // namespace net::quillfen

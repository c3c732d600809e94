#pragma once
// The one publish/subscribe bus of the game. Keys carry their argument type (EventKey.h): a key is
// bound to one kind of holder (parameterless, or one argument of type T) from its first listener
// until ClearEvent, even when its list runs empty.
//
// A publish goes over the listeners as they stood when it began: listeners may publish (nested at
// once), add (from the next publish on) and remove (a removed listener not yet reached still
// runs). Duplicates run once per registration. Listeners whose receiver is gone are skipped and
// dropped at the next change of the key's list. A parameterless listener on a typed key is called
// without the argument. A publish, add or remove whose kind does not fit the key's holder (only
// possible with keys made at run time or named in data) is refused with one log line and changes
// nothing.
//
// A listener bound to a component belongs to it (engine::Component::Tie): added while the component
// is enabled, it is removed right after the component's next OnDisable; added before (in Awake), at
// its destruction. Components therefore never remove their own listeners by hand.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"
#include "framework/core/SafeCall.h"
#include "framework/core/SingletonBase.h"
#include "framework/events/EventKey.h"
#include "framework/events/EventKeyType.h"

namespace net::quillfen {


// A key's listener holder; `kind` is typeid(void) for parameterless keys, else typeid(T).
class IEventInfo {
public:
    explicit IEventInfo(std::type_index kind) : kind(kind) {}
    virtual ~IEventInfo() = default;
    virtual size_t Count() const = 0;
    // Parameterless listeners fit every holder.
    virtual void AddPlain(engine::Action action) = 0;
    virtual void RemovePlain(const engine::Action& action) = 0;
    const std::type_index kind;
};

class EventInfo final : public IEventInfo {
public:
    EventInfo() : IEventInfo(typeid(void)) {}
    size_t Count() const override { return actions.size(); }
    void AddPlain(engine::Action action) override { actions.Add(std::move(action)); }
    void RemovePlain(const engine::Action& action) override { actions.RemoveLast(action); }
    engine::ListenerList<engine::Action> actions;
};

template <class T>
class TypedEventInfo final : public IEventInfo {
public:
    // A typed key also takes parameterless listeners, which ignore the argument.
    using Listener = std::variant<engine::Delegate<void(T)>, engine::Action>;
    TypedEventInfo() : IEventInfo(typeid(T)) {}
    size_t Count() const override { return actions.size(); }
    void AddPlain(engine::Action action) override { actions.Add(Listener(std::move(action))); }
    void RemovePlain(const engine::Action& action) override { actions.RemoveLast(Listener(action)); }
    engine::ListenerList<Listener> actions;
};

class EventCenter : public SingletonBase<EventCenter> {
public:
    // ---- parameterless keys
    void AddListener(Key<> key, engine::Action action);
    void RemoveListener(Key<> key, const engine::Action& action);
    void EventTrigger(Key<> key);
    // A publish named by data (animation events): parameterless, refused on a typed key.
    void EventTrigger(std::string_view eventKey) { EventTrigger(Key<>(eventKey)); }

    // ---- typed keys
    template <class T>
        requires(!std::is_void_v<T>)
    void AddListener(Key<T> key, engine::Delegate<void(T)> action) {
        auto info = TypedHolder<T>(key.name, true, "AddListener");
        if (!info) return;
        TieToReceiver(action, info, [](IEventInfo& h, const engine::Delegate<void(T)>& d) {
            static_cast<TypedEventInfo<T>&>(h).actions.RemoveLast(Listener<T>(d));
        });
        info->actions.Add(Listener<T>(std::move(action)));
    }
    // A listener that does not need the argument.
    template <class T>
        requires(!std::is_void_v<T>)
    void AddListener(Key<T> key, engine::Action action) {
        auto info = TypedHolder<T>(key.name, true, "AddListener");
        if (!info) return;
        TieToReceiver(action, info, [](IEventInfo& h, const engine::Action& d) { h.RemovePlain(d); });
        info->AddPlain(std::move(action));
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void RemoveListener(Key<T> key, const engine::Delegate<void(T)>& action) {
        if (auto info = TypedHolder<T>(key.name, false, "RemoveListener")) info->actions.RemoveLast(Listener<T>(action));
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void RemoveListener(Key<T> key, const engine::Action& action) {
        if (auto info = TypedHolder<T>(key.name, false, "RemoveListener")) info->RemovePlain(action);
    }
    // `arg` converts to the key's type; a key bound to parameterless listeners calls them without it.
    template <class T>
        requires(!std::is_void_v<T>)
    void EventTrigger(Key<T> key, std::type_identity_t<T> arg) {
        auto found = eventMap_.find(key.name);
        if (found == eventMap_.end()) return;
        std::shared_ptr<IEventInfo> holder = found->second;  // ClearEvent during the publish is safe
        if (holder->kind == typeid(T)) {
            const auto snapshot = static_cast<TypedEventInfo<T>&>(*holder).actions.snapshot();
            for (const auto& listener : *snapshot) {
                if (const auto* typed = std::get_if<0>(&listener)) {
                    if (typed->alive()) SafeCall(key.name, *typed, arg);
                } else if (const auto& plain = std::get<1>(listener); plain.alive()) {
                    SafeCall(key.name, plain);
                }
            }
        } else if (holder->kind == typeid(void)) {
            CallPlain(key.name, static_cast<EventInfo&>(*holder));
        } else {
            Mismatch(key.name, "EventTrigger", typeid(T), holder->kind);
        }
    }

    // Every key and listener is gone; keys may be bound afresh to any kind.
    void ClearEvent() { eventMap_.clear(); }

    // Registrations of a key (dead receivers included until the list next changes); 0 if unknown.
    size_t ListenerCount(std::string_view eventKey) const;
    bool HasKey(std::string_view eventKey) const { return eventMap_.find(eventKey) != eventMap_.end(); }

    // Shorthands that take the receiver and a member function and pick the form by its signature.
    template <class T, class R, class M>
    void AddListener(Key<T> key, R* receiver, M method) { AddListener(key, Bind<T>(receiver, method)); }
    template <class T, class R, class M>
    void RemoveListener(Key<T> key, R* receiver, M method) { RemoveListener(key, Bind<T>(receiver, method)); }

private:
    friend class SingletonBase<EventCenter>;
    EventCenter() = default;

    template <class T>
    using Listener = typename TypedEventInfo<T>::Listener;

    template <class T, class R, class M>
    static auto Bind(R* receiver, M method) {
        if constexpr (std::is_void_v<T> || std::is_invocable_v<M, R*>) return engine::Action(receiver, method);
        else return engine::Delegate<void(T)>(receiver, method);
    }

    template <class T>
    std::shared_ptr<TypedEventInfo<T>> TypedHolder(std::string_view key, bool create, const char* op) {
        auto found = eventMap_.find(key);
        if (found == eventMap_.end()) {
            if (!create) return nullptr;
            auto holder = std::make_shared<TypedEventInfo<T>>();
            eventMap_.emplace(std::string(key), holder);
            return holder;
        }
        if (found->second->kind != typeid(T)) {
            Mismatch(key, op, typeid(T), found->second->kind);
            return nullptr;
        }
        return std::static_pointer_cast<TypedEventInfo<T>>(found->second);
    }
    // Hands the listener's removal to the component it is bound to, if any. The removal holds the
    // key's holder weakly: after ClearEvent (or a reset of the bus) it has nothing left to do.
    template <class D, class Remove>
    static void TieToReceiver(const D& listener, const std::shared_ptr<IEventInfo>& holder, Remove remove) {
        const engine::Object* owner = listener.receiverObject();
        if (!owner) return;
        engine::Component::TieTo(owner, [weak = std::weak_ptr<IEventInfo>(holder), listener, remove] {
            if (auto h = weak.lock()) remove(*h, listener);
        });
    }
    void CallPlain(std::string_view key, const EventInfo& info);
    static void Mismatch(std::string_view key, const char* op, std::type_index asked, std::type_index bound);

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<IEventInfo>, StringHash, std::equal_to<>> eventMap_;
};

}  // namespace net::quillfen

#pragma once
// A callback bound to a receiver. Two delegates are equal when they name the same function on the
// same receiver, which is what removal from a listener list needs; a delegate whose receiver (an
// Object or a Trackable) is gone reads as dead and is skipped instead of being called.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Trackable.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // A member function on a receiver.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Delegate(T* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        receiver_ = static_cast<const void*>(receiver);
        type_ = &typeid(T);
        std::memcpy(key_.data(), &method, sizeof(M));
        Track(receiver);
        fn_ = [receiver, method](A... args) -> R { return (receiver->*method)(std::forward<A>(args)...); };
    }

    // A free function: always alive, equal to itself.
    Delegate(R (*function)(A...)) {
        type_ = &typeid(function);
        std::memcpy(key_.data(), &function, sizeof(function));
        fn_ = function;
    }

    // A lambda or other callable bound to a receiver; `key` names it for comparison.
    template <class T, class F>
    static Delegate Bind(T* receiver, std::string_view key, F&& callable) {
        Delegate d;
        d.receiver_ = static_cast<const void*>(receiver);
        d.type_ = &typeid(T);
        d.named_ = std::hash<std::string_view>{}(key);
        d.Track(receiver);
        d.fn_ = std::forward<F>(callable);
        return d;
    }
    // A callable with no receiver: equal only to copies of itself.
    template <class F>
    static Delegate Anonymous(F&& callable) {
        Delegate d;
        d.fn_ = std::forward<F>(callable);
        d.unique_ = std::make_shared<char>();
        return d;
    }

    bool alive() const {
        if (!fn_) return false;
        if (!tracked_) return true;
        auto locked = life_.lock();
        return locked && !(object_ && object_->isDestroyed());
    }
    explicit operator bool() const { return alive(); }

    // The scene object or component this callback is bound to, while it lives; null for any other
    // receiver (a Trackable, a plain object, none).
    const Object* receiverObject() const { return alive() ? object_ : nullptr; }

    // Calls the function if the receiver is alive; otherwise does nothing (returns R{}).
    R operator()(A... args) const {
        if (!alive()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return fn_(std::forward<A>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.unique_ || b.unique_) return a.unique_ == b.unique_;
        return a.receiver_ == b.receiver_ && a.type_ == b.type_ && a.named_ == b.named_ && a.key_ == b.key_;
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class T>
    void Track(T* receiver) {
        if constexpr (std::is_base_of_v<Object, T> || std::is_base_of_v<Trackable, T>) {
            tracked_ = true;
            if (receiver) life_ = receiver->LifeToken();
            if constexpr (std::is_base_of_v<Object, T>) object_ = receiver;
        }
    }

    std::function<R(A...)> fn_;
    const void* receiver_ = nullptr;
    const std::type_info* type_ = nullptr;
    size_t named_ = 0;
    Key key_{};
    bool tracked_ = false;
    std::weak_ptr<const void> life_;
    const Object* object_ = nullptr;  // read only while life_ is locked
    std::shared_ptr<char> unique_;
};

using Action = Delegate<void()>;
template <class T>
using ActionT = Delegate<void(T)>;

}  // namespace engine

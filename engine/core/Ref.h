#pragma once
// A non-owning reference to a scene object or component that reads as empty once the object has
// been destroyed, so nothing that keeps one can dangle.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { if (object) ptr_ = std::static_pointer_cast<T>(object->shared_from_this()); }
    Ref(T& object) : Ref(&object) {}
    Ref(const std::shared_ptr<T>& object) : ptr_(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    // The object, or nullptr once it has been destroyed. Valid for the current frame only.
    T* get() const {
        auto locked = ptr_.lock();
        if (!locked || locked->isDestroyed()) return nullptr;
        return locked.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_.reset(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    // Same object (or both empty once gone).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    // A Ref<T> from a Ref of a base type; empty if the object is not a T.
    template <class U>
    static Ref Cast(const Ref<U>& other) {
        return Ref(std::dynamic_pointer_cast<T>(other.weak().lock()));
    }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine

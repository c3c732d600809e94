#pragma once
// A list of listeners a control calls (clicks, value changes). Listeners bound to a receiver are
// skipped once it is gone; the list is copied before calling, so a listener may change it.
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... A>
class UIEvent {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && std::is_invocable_v<F, A...>)
    void AddListener(F&& f) { listeners_.push_back(Listener::Anonymous(std::forward<F>(f))); }
    void RemoveListener(const Listener& l) { std::erase(listeners_, l); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(A... args) const {
        const auto copy = listeners_;
        for (const auto& l : copy) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine

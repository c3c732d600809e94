#pragma once
// A copy-on-write list of listeners (delegates, or variants of them): a run takes a snapshot and
// goes over the list as it stood when it began, so listeners may add and remove listeners while
// it runs. Registrations keep their order and may repeat; removal takes the last equal one.
// Listeners whose receiver is gone are dropped at the next addition.
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

template <class L>
bool ListenerAlive(const L& listener) {
    if constexpr (requires { listener.alive(); }) return listener.alive();
    else return std::visit([](const auto& d) { return d.alive(); }, listener);
}

template <class L>
class ListenerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<L>>;

    void Add(L listener) {
        auto next = std::make_shared<std::vector<L>>();
        next->reserve(list_->size() + 1);
        for (const auto& l : *list_)
            if (ListenerAlive(l)) next->push_back(l);
        next->push_back(std::move(listener));
        list_ = std::move(next);
    }
    // False when no listener equals `listener`.
    bool RemoveLast(const L& listener) {
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == listener) {
                auto next = std::make_shared<std::vector<L>>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return true;
            }
        }
        return false;
    }
    void Clear() { list_ = std::make_shared<const std::vector<L>>(); }
    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    // Hold this for the length of a run.
    Snapshot snapshot() const { return list_; }

private:
    Snapshot list_ = std::make_shared<const std::vector<L>>();
};

}  // namespace engine

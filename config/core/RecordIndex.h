#pragma once
// Id -> position of the first record with that id. Tables answer "the first match in file order",
// so a later duplicate never shadows an earlier one.
#include <cstddef>
#include <unordered_map>
#include <vector>

template <class Key>
class RecordIndex {
public:
    template <class T, class KeyOf>
    void Build(const std::vector<T>& rows, KeyOf keyOf) {
        positions_.clear();
        positions_.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) positions_.try_emplace(keyOf(rows[i]), i);
    }
    template <class T>
    const T* Find(const std::vector<T>& rows, const Key& key) const {
        auto it = positions_.find(key);
        return it == positions_.end() ? nullptr : &rows[it->second];
    }

private:
    std::unordered_map<Key, size_t> positions_;
};

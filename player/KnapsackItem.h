#pragma once
// One inventory entry; the inventory file "Knapsack" is a JSON array of these. `name` and `desc`
// are copies of the game item's texts taken when the entry was created.
#include <cstdint>
#include <string>

struct KnapsackItem {
    int id = 0;
    std::string name;
    int64_t num = 0;  // never negative
    std::string desc;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("num", num);
        v("desc", desc);
    }
};

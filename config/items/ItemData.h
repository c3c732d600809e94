#pragma once
// The island corner-piece table ("Json/mode"): for each corner of a cell, which model piece to use
// for each neighbour pattern.
#include <cstdint>
#include <string>
#include <vector>

// Value names are the texts matched against ItemData::pos.
enum class PosName : int32_t { lt = 0, rt = 1, lb = 2, rb = 3 };

struct ItemPosData {
    int value = 0;
    std::string name;
    template <class V> void Fields(V& v) { v("value", value); v("name", name); }
};

struct ItemData {
    std::string pos;
    std::vector<ItemPosData> data;
    template <class V> void Fields(V& v) { v("pos", pos); v("data", data); }
};

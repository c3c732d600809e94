#pragma once
// One catalog entry: every item, model, icon and effect id maps to a resource path and properties.
#include <cstdint>
#include <string>

enum class GameItemType : int32_t { Island = 1, Air = 2, Sea = 3, Special = 4 };

struct GameItem {
    int id = 0;
    std::string name;
    std::string prefabPath;
    GameItemType type{};
    std::string desc;
    int value = 0;
    float volume = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("name", name); v("prefabPath", prefabPath); v("type", type);
        v("desc", desc); v("value", value); v("volume", volume);
    }
};

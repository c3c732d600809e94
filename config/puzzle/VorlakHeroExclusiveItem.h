#pragma once
// A hero's exclusive item ("Json/exclusive"), composed from parts.
#include <string>

struct VorlakHeroExclusiveItem {
    int id = 0;
    std::string name;
    std::string desc;
    int icon = 0;
    int unclock = 0;  // parts needed
    float value = 0;  // bonus factor on base HP, attack and defence
    int itemId = 0;   // catalog id of the part

    template <class V>
    void Fields(V& v) {
        v("id", id); v("name", name); v("desc", desc); v("icon", icon); v("unclock", unclock);
        v("value", value); v("itemId", itemId);
    }
};

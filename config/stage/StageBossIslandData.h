#pragma once
// The parts of a boss island ("Json/Stage/StageBossIslandData"); the paths are resolved from the
// catalog at loading.
#include <string>

struct StageBossIslandData {
    int id = 0;
    int staticPartID = 0;
    int blockItemID = 0;
    int breadableItemID = 0;
    int blockItemOutlineID = 0;
    int breadableItemOutlineID = 0;
    int size = 0;
    std::string staticPartPrefabPath;
    std::string blockItemPrefabPath;
    std::string breadableItemPrefabPath;
    std::string blockItemOutlinePrefabPath;
    std::string breadableItemOutlinePrefabPath;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("staticPartID", staticPartID); v("blockItemID", blockItemID);
        v("breadableItemID", breadableItemID); v("blockItemOutlineID", blockItemOutlineID);
        v("breadableItemOutlineID", breadableItemOutlineID); v("size", size);
    }
};

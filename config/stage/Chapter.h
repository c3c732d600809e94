#pragma once
// A chapter of the campaign ("Json/chapterdata") and the stage pictures drawn for it.
#include <string>

#include "config/core/GridTools.h"

struct Chapter {
    int id = 0;
    std::string name;
    int prefabPathId = 0;
    int BlockSize = 0;
    std::string BlockData;  // file name under "Json/chapter/" and "Json/chapter/region/"
    int BlockprefabPathId = 0;
    std::string ShipBlockPos;
    int Award = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id); v("name", name); v("prefabPathId", prefabPathId); v("BlockSize", BlockSize);
        v("BlockData", BlockData); v("BlockprefabPathId", BlockprefabPathId); v("ShipBlockPos", ShipBlockPos);
        v("Award", Award);
    }
};

struct StagePicture {
    int ID = 0;  // matched against LevelplanItem::patch
    IntGrid data;
    template <class V> void Fields(V& v) { v("ID", ID); v("data", data); }
};

#pragma once
// One of the two loaders of the stage maps ("Json/mapdata"), each with its own copy of the maps.
#include "config/stage/StageMapDataItem.h"
#include "config/stage/StageMapTable.h"
#include "framework/core/SingletonBase.h"

class StageMapDataTools : public net::quillfen::SingletonBase<StageMapDataTools>, public StageMapTable<StageMapDataItem> {
private:
    friend class net::quillfen::SingletonBase<StageMapDataTools>;
    StageMapDataTools() = default;
    void Init() override { Load(); }
};

#pragma once
// One of the two loaders of the stage maps ("Json/mapdata"), each with its own copy of the maps.
#include "config/stage/StageMapDataItem.h"
#include "config/stage/StageMapTable.h"
#include "framework/core/SingletonBase.h"

class StageDataTools : public net::quillfen::SingletonBase<StageDataTools>, public StageMapTable<StageDataItem> {
private:
    friend class net::quillfen::SingletonBase<StageDataTools>;
    StageDataTools() = default;
    void Init() override { Load(); }
};

/*
 * Holds the boss island rows beside an index over their ids and gives read-only access to both. A
 * lookup hands the row list to the index, so the two must always describe the same rows; Init
 * fills them together.
 */
#pragma once
// The boss islands ("Json/Stage/StageBossIslandData"), with their part paths from the catalog.
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/stage/StageBossIslandData.h"
#include "framework/core/SingletonBase.h"

class StageBossIslandDataTools : public net::quillfen::SingletonBase<StageBossIslandDataTools> {
public:
    const StageBossIslandData* GetStageBossIslandData(int id) const { return index_.Find(stageBossIslandDatas_, id); }
    const std::vector<StageBossIslandData>& stageBossIslandDatas() const { return stageBossIslandDatas_; }

private:
    friend class net::quillfen::SingletonBase<StageBossIslandDataTools>;
    StageBossIslandDataTools() = default;
    void Init() override;

    std::vector<StageBossIslandData> stageBossIslandDatas_;
    RecordIndex<int> index_;
};

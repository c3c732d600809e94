/*
 * Holds the army table with an index over it.
 */
#pragma once
// The player's soldier kinds ("Json/Armydata").
#include <vector>

#include "config/army/ArmyData.h"
#include "config/core/RecordIndex.h"
#include "framework/core/SingletonBase.h"

class ArmyDatas : public net::quillfen::SingletonBase<ArmyDatas> {
public:
    // The index is searched together with its list, so the list must not change after Init without
    // a rebuild. Unknown ids give null, which callers test for.
    const ArmyData* GetSoldier(int SoldierID) const { return index_.Find(ArmyDataList_, SoldierID); }
    const std::vector<ArmyData>& GetAllSoldier() const { return ArmyDataList_; }

private:
    friend class net::quillfen::SingletonBase<ArmyDatas>;
    ArmyDatas() = default;
    void Init() override;

    std::vector<ArmyData> ArmyDataList_;
    RecordIndex<int> index_;
};

#pragma once
// The island mode's enemy kinds ("Json/monsterdata").
#include <vector>

#include "config/army/MonsterData.h"
#include "config/core/RecordIndex.h"
#include "framework/core/SingletonBase.h"

class MonsterDatas : public net::quillfen::SingletonBase<MonsterDatas> {
public:
    const MonsterData* GetMonster(int MonsterID) const { return index_.Find(MonsterDataList_, MonsterID); }
    const std::vector<MonsterData>& GetAllMonster() const { return MonsterDataList_; }
    // The army kind a taken guard turns into; -1 for an unknown monster.
    int GetChangeSoldierID(int MonsterID) const;
    // The catalog volume of the monster's model; -1 when the monster or its catalog item is unknown.
    float GetMonsterVolume(int MonsterID) const;

private:
    friend class net::quillfen::SingletonBase<MonsterDatas>;
    MonsterDatas() = default;
    void Init() override;

    std::vector<MonsterData> MonsterDataList_;
    RecordIndex<int> index_;
};

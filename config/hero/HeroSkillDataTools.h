/*
 * Keeps the skill rows with an index by ID, which must be rebuilt whenever the rows change.
 */
#pragma once
// The hero skills ("Json/HeroSkill").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/hero/HeroSkillData.h"
#include "framework/core/SingletonBase.h"

class HeroSkillDataTools : public net::quillfen::SingletonBase<HeroSkillDataTools> {
public:
    // Null for an unknown ID; the pointer refers to an element of rows_ and must not be freed.
    const HeroSkillData* GetHeroSkillData(int skillID) const { return index_.Find(rows_, skillID); }
    const std::vector<HeroSkillData>& heroSkillDatas() const { return rows_; }

private:
    friend class net::quillfen::SingletonBase<HeroSkillDataTools>;
    HeroSkillDataTools() = default;
    void Init() override;

    std::vector<HeroSkillData> rows_;
    RecordIndex<int> index_;
};

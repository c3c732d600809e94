#pragma once
// The hero level costs ("Json/heroLevelCost").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/hero/HeroLevelCostItem.h"
#include "framework/core/SingletonBase.h"

class HeroLevelCostTools : public net::quillfen::SingletonBase<HeroLevelCostTools> {
public:
    // costGold of the first row for that level; INT_MAX (more than any purse) when there is none.
    int GetLevelUpRequireGold(int currentLevel) const;
    // 1 + the largest level among the rows of that star; INT_MIN + 1 when the star has no row.
    int GetStarMaxLevel(int star) const;
    const std::vector<HeroLevelCostItem>& heroLevelCostItems() const { return rows_; }

private:
    friend class net::quillfen::SingletonBase<HeroLevelCostTools>;
    HeroLevelCostTools() = default;
    void Init() override;

    std::vector<HeroLevelCostItem> rows_;
    RecordIndex<int> index_;
};

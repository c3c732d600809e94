/*
 * Keeps the star steps and finds one by its star number through an index over the same rows.
 */
#pragma once
// The star steps shared by all heroes ("Json/heroStar").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/hero/HeroStarItem.h"
#include "framework/core/SingletonBase.h"

class HeroStarTools : public net::quillfen::SingletonBase<HeroStarTools> {
public:
    // Null when the table has no step for that star, so callers must check before reading costs or
    // Grow.
    const HeroStarItem* GetHeroStarItemByStar(int star) const { return index_.Find(rows_, star); }
    const std::vector<HeroStarItem>& heroStarItems() const { return rows_; }

private:
    friend class net::quillfen::SingletonBase<HeroStarTools>;
    HeroStarTools() = default;
    void Init() override;

    std::vector<HeroStarItem> rows_;
    RecordIndex<int> index_;
};

/*
 * Keeps the hero rows and an id index side by side, so a lookup by id needs no scan.
 */
#pragma once
// The heroes ("Json/hero").
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/hero/HeroDataItem.h"
#include "framework/core/SingletonBase.h"

class HeroDataTools : public net::quillfen::SingletonBase<HeroDataTools> {
public:
    // Null for an unknown id; otherwise points into rows_, which keeps ownership.
    const HeroDataItem* GetHeroDataItem(int heroID) const { return index_.Find(rows_, heroID); }
    const std::vector<HeroDataItem>& GetAllHeroData() const { return rows_; }
    const std::vector<HeroDataItem>& heroDataItems() const { return rows_; }

private:
    friend class net::quillfen::SingletonBase<HeroDataTools>;
    HeroDataTools() = default;
    void Init() override;

    std::vector<HeroDataItem> rows_;
    // Positions in rows_, valid only while its order stays unchanged.
    RecordIndex<int> index_;
};

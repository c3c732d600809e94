#pragma once
// The chests ("Json/Treasure") and the weighted draw behind every chest of both modes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/shop/TreasureItem.h"
#include "config/stage/ReportReward.h"
#include "framework/core/SingletonBase.h"

class TreasureTools : public net::quillfen::SingletonBase<TreasureTools> {
public:
    const TreasureItem* GetTreasureItem(int treasureItemID) const { return index_.Find(treasureItems_, treasureItemID); }
    // One weighted draw; nothing for an unknown chest or one with no weight at all.
    std::optional<ReportRewardItem> GetRandomTreasure(int treasureItemID) const;
    // How many different (item, amount) outcomes the chest can give: callers that want `num`
    // different rewards stop at this many.
    int GetDistinctRewardCount(int treasureItemID) const;
    const std::vector<TreasureItem>& treasureItems() const { return treasureItems_; }

    // The entry a draw r in [0, S] picks (S = total weight): the first k with r <= w1 + ... + wk, so
    // the first entry wins w1 + 1 of the S + 1 outcomes. Nothing when S is 0 or r is outside.
    static std::optional<size_t> PickIndex(const std::vector<TreasureRandomItem>& items, int64_t r);
    static int64_t TotalWeight(const std::vector<TreasureRandomItem>& items);
    // "id,weight,amount;..." -> entries; a piece without three integers is left out and described
    // in `problems` (or the error log). Negative weights count as 0.
    static std::vector<TreasureRandomItem> ParseValue(std::string_view value, std::string_view where,
                                                      std::vector<std::string>* problems = nullptr);

private:
    friend class net::quillfen::SingletonBase<TreasureTools>;
    TreasureTools() = default;
    void Init() override;

    std::vector<TreasureItem> treasureItems_;
    RecordIndex<int> index_;
};

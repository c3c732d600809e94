#pragma once
// The puzzle base boards, sorted by StarValue (stable: equal values keep file order).
#include <string>
#include <string_view>
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/puzzle/CarDataItem.h"
#include "framework/core/SingletonBase.h"

class CarDataTools : public net::quillfen::SingletonBase<CarDataTools> {
public:
    const CarDataItem* GetCarDataItem(int id) const { return index_.Find(items_, id); }
    // One of the board's groups, chosen uniformly; nothing for an unknown board or one without groups.
    const std::vector<int>* GetRandomBlockGroup(int id) const;
    // The last board whose StarValue <= starNum; a total below every board gets the lowest board
    // (logged), so a puzzle stage always has a board when there is one at all.
    const CarDataItem* GetCarDataItemByStarNum(int starNum) const;
    const std::vector<CarDataItem>& carDataItems() const { return items_; }

    // "1,5;9,13;" -> [[1,5],[9,13]]: empty pieces skipped at both levels, non-numbers are problems.
    static std::vector<std::vector<int>> ParseGroups(std::string_view text, std::string_view where,
                                                     std::vector<std::string>* problems = nullptr);

private:
    friend class net::quillfen::SingletonBase<CarDataTools>;
    CarDataTools() = default;
    void Init() override;

    std::vector<CarDataItem> items_;
    RecordIndex<int> index_;
};

/*
 * Keeps the loaded enemy rows beside an ID index; a lookup passes the rows to the index.
 */
#pragma once
// The puzzle-mode enemies, read from the monster file in their own shape.
#include <vector>

#include "config/core/RecordIndex.h"
#include "config/puzzle/VorlakEnemyItem.h"
#include "framework/core/SingletonBase.h"

class VorlakEnemyTools : public net::quillfen::SingletonBase<VorlakEnemyTools> {
public:
    const VorlakEnemyItem* GetEnemyItem(int id) const { return index_.Find(enemyItems_, id); }
    const std::vector<VorlakEnemyItem>& GetEnemyItems() const { return enemyItems_; }

private:
    friend class net::quillfen::SingletonBase<VorlakEnemyTools>;
    VorlakEnemyTools() = default;
    void Init() override;

    std::vector<VorlakEnemyItem> enemyItems_;
    // Built from enemyItems_ in Init and searched together with it, so the two have to change
    // together.
    RecordIndex<int> index_;
};

/*
 * Loads the level costs and answers from them: gold through the level index, a star's level cap by
 * scanning the rows.
 */
#include "config/hero/HeroLevelCostTools.h"

#include <climits>

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void HeroLevelCostTools::Init() {
    rows_ = TableLoader::LoadList<HeroLevelCostItem>(Constances::HeroLevelCostTools_HeroLevelCostJsonPath);
    index_.Build(rows_, [](const HeroLevelCostItem& r) { return r.level; });
}

int HeroLevelCostTools::GetLevelUpRequireGold(int currentLevel) const {
    const HeroLevelCostItem* row = index_.Find(rows_, currentLevel);
    return row ? row->costGold : INT_MAX;
}

int HeroLevelCostTools::GetStarMaxLevel(int star) const {
    // Star rows for levels 11 to 20 give 21, since the level 20 row pays for reaching 21.
    int best = INT_MIN;
    for (const auto& row : rows_)
        if (row.requireStar == star && row.level > best) best = row.level;
    return best + 1;
}

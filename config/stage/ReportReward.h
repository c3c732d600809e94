#pragma once
// A reward: what a stage result or a chest grants. `itemId` is what is granted; `gameItem` is the
// catalog entry for showing it, absent for ids that are not catalog items (block-bag entries).
#include <optional>
#include <vector>

#include "config/items/GameItem.h"

struct ReportRewardItem {
    int itemId = 0;
    std::optional<GameItem> gameItem;
    int num = 0;
};

struct ReportReward {
    int stageID = 0;
    int xp = 0;
    int coin = 0;
    int patch = 0;
    std::vector<ReportRewardItem> rewardItems;
};

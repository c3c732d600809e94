/*
 * Converts a total XP figure into level, progress and XP still needed. One walk subtracts the rows
 * in file order until the rest no longer covers the next row, and the public queries read its
 * result.
 */
#include "config/shop/UserLevelTools.h"

#include <limits>

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void UserLevelTools::Init() { userLevels_ = TableLoader::LoadList<UserLevel>(Constances::UserLevelTools_UserLevelJsonPath); }

// With rows of 100 and 200, a total of 250 gives {1, 150}: level 2, progress 0.75, 50 XP needed.
// Exactly 300 clears both rows and gives {2, 0}, so the top level is the row count plus one.
UserLevelTools::Walk UserLevelTools::WalkLadder(int64_t totalXP) const {
    int64_t left = totalXP;
    for (size_t i = 0; i < userLevels_.size(); ++i) {
        const int64_t xp = userLevels_[i].xp;
        if (left < xp) return {i, left};
        // Can overflow only upwards, when a negative row xp is subtracted from a huge rest.
        if (__builtin_sub_overflow(left, xp, &left)) left = std::numeric_limits<int64_t>::max();
    }
    return {userLevels_.size(), 0};
}

int UserLevelTools::GetCurrentLevel(int64_t totalXP) const {
    return 1 + static_cast<int>(WalkLadder(totalXP).rowsSubtracted);
}

int64_t UserLevelTools::GetPlayerCurrentLevelXP(int64_t totalXP) const { return WalkLadder(totalXP).remainder; }

float UserLevelTools::GetPlayerLevelUpProgress(int64_t totalXP) const {
    const Walk w = WalkLadder(totalXP);
    if (w.rowsSubtracted >= userLevels_.size()) return 0;
    const int xp = userLevels_[w.rowsSubtracted].xp;
    // A negative total stops at a row with its rest still negative; that shows as no progress.
    if (xp <= 0 || w.remainder <= 0) return 0;
    return static_cast<float>(static_cast<double>(w.remainder) / xp);
}

int64_t UserLevelTools::GetUpdateRequireXP(int64_t totalXP) const {
    const Walk w = WalkLadder(totalXP);
    if (w.rowsSubtracted >= userLevels_.size()) return 0;
    int64_t need;
    if (__builtin_sub_overflow(int64_t(userLevels_[w.rowsSubtracted].xp), w.remainder, &need))
        need = std::numeric_limits<int64_t>::max();
    return need;
}

bool UserLevelTools::IsPlayerUpdate(int64_t baseXP, int64_t addXP) const {
    int64_t sum;
    // Overflow is clamped towards the sign of addXP, so a huge gain cannot wrap into a lower
    // level.
    if (__builtin_add_overflow(baseXP, addXP, &sum))
        sum = addXP > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return GetCurrentLevel(sum) > GetCurrentLevel(baseXP);
}

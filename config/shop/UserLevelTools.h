#pragma once
// The player-level ladder ("Json/userlevel"): rows in file order, each the XP from its level to the next.
#include <cstdint>
#include <vector>

#include "config/shop/UserLevel.h"
#include "framework/core/SingletonBase.h"

class UserLevelTools : public net::quillfen::SingletonBase<UserLevelTools> {
public:
    int GetCurrentLevel(int64_t totalXP) const;
    int64_t GetPlayerCurrentLevelXP(int64_t totalXP) const;
    float GetPlayerLevelUpProgress(int64_t totalXP) const;
    int64_t GetUpdateRequireXP(int64_t totalXP) const;
    bool IsPlayerUpdate(int64_t baseXP, int64_t addXP) const;
    const std::vector<UserLevel>& userLevels() const { return userLevels_; }

private:
    friend class net::quillfen::SingletonBase<UserLevelTools>;
    UserLevelTools() = default;
    void Init() override;

    struct Walk {
        size_t rowsSubtracted;
        int64_t remainder;  // what is left when the walk stops (0 past the last row)
    };
    Walk WalkLadder(int64_t totalXP) const;

    std::vector<UserLevel> userLevels_;
};

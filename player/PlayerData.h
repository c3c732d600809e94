#pragma once
// The player profile, saved as "PlayerData": passed stages and chapters, finished guides, chests
// and perfect rewards taken, the experience gathered and two flags. Only true is ever written into
// the maps; an absent id counts as false.
#include <cstdint>
#include <map>

#include "engine/core/DateTime.h"

struct PlayerData {
    std::map<int, bool> chapterData;
    std::map<int, bool> stageData;
    std::map<int, bool> perfectRewardData;
    std::map<int, bool> passGuides;
    int64_t totalXP = 0;
    bool isFirstHaveHeroLose = false;
    std::map<int, bool> getChapterBox;
    // False when an old file lacks it; a new profile starts with true.
    bool isShowPhone = false;
    engine::DateTime showTime;

    template <class V>
    void Fields(V& v) {
        v("chapterData", chapterData);
        v("stageData", stageData);
        v("perfectRewardData", perfectRewardData);
        v("passGuides", passGuides);
        v("totalXP", totalXP);
        v("isFirstHaveHeroLose", isFirstHaveHeroLose);
        v("getChapterBox", getChapterBox);
        v("isShowPhone", isShowPhone);
        v("showTime", showTime);
    }
};

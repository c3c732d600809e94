#pragma once
// The hero roster, saved as "PlayerHeroData": owned heroes in order of acquisition, the battle
// line-up in the order heroes were put on it, and the unlocked exclusive items.
#include <map>
#include <vector>

#include "engine/core/DateTime.h"

struct PlayerHeroItem {
    int heroID = 0;
    int heroLevel = 1;
    int heroStar = 0;
    int breakThroughLevel = 0;
    // The moment of acquisition; later the moment the current breakthrough wait ends.
    engine::DateTime breakThroughTime;

    template <class V>
    void Fields(V& v) {
        v("heroID", heroID);
        v("heroLevel", heroLevel);
        v("heroStar", heroStar);
        v("breakThroughLevel", breakThroughLevel);
        v("breakThroughTime", breakThroughTime);
    }
};

struct PlayerHeroData {
    std::vector<int> battleHeroIDs;
    std::vector<PlayerHeroItem> playerHeroItems;
    std::map<int, bool> haveExclusives;

    template <class V>
    void Fields(V& v) {
        v("battleHeroIDs", battleHeroIDs);
        v("playerHeroItems", playerHeroItems);
        v("haveExclusives", haveExclusives);
    }
};

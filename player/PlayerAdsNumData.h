#pragma once
// Per-name daily counts of advertisement views, saved as "PlayerAdsData".
#include <map>
#include <string>

#include "engine/core/DateTime.h"

struct PlayerAdsNumData {
    engine::DateTime lastTime;
    std::map<std::string, int> data;

    template <class V>
    void Fields(V& v) {
        v("lastTime", lastTime);
        v("data", data);
    }
};

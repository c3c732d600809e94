#pragma once
// The shop's daily state, saved as "PlayerShopData": offers left today, cool-down stamps, the
// advertised/free chest alternation and the last time the game was seen running.
#include "engine/core/DateTime.h"

struct PlayerShopData {
    int GetDiamonByAdsNum = 5;
    engine::DateTime GetDiamonByAdsNextTime;
    int GetHeroByAdsNum = 5;
    engine::DateTime GetHeroByAdsNextTime;
    engine::DateTime PlayerLogOffTime;
    int GetDiamonBoxNum = 0;
    engine::DateTime NextFreeDiamondBoxTime;
    bool IsNextAdsFree = true;
    int GetClassicBoxByAdsNum = 5;

    template <class V>
    void Fields(V& v) {
        v("GetDiamonByAdsNum", GetDiamonByAdsNum);
        v("GetDiamonByAdsNextTime", GetDiamonByAdsNextTime);
        v("GetHeroByAdsNum", GetHeroByAdsNum);
        v("GetHeroByAdsNextTime", GetHeroByAdsNextTime);
        v("PlayerLogOffTime", PlayerLogOffTime);
        v("GetDiamonBoxNum", GetDiamonBoxNum);
        v("NextFreeDiamondBoxTime", NextFreeDiamondBoxTime);
        v("IsNextAdsFree", IsNextAdsFree);
        v("GetClassicBoxByAdsNum", GetClassicBoxByAdsNum);
    }
};

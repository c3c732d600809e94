#pragma once
// The shop page: diamonds for watching ads (a few a day), the ad chest (every second one free of
// the ad), the classic chest (free after its cool-down, else diamonds) and three gold packs. Every
// diamond spend asks first; what is paid is taken before anything is granted.
#include "framework/ui/UIBase.h"

class ShopWindow : public net::quillfen::UIBase {
public:
    static engine::Ref<ShopWindow> Instance;
    int classicBoxCost = 160;
    float checkSpan = 1;

    void ReflashShop();
    void GetDiamondByAds();
    void GetAdsBox(bool withAd);
    void GetClassicBox();
    void GetGoldByDiamond(int pack);  // 1..3

    // "下次免费\n" and the time left, or zeros while the free chest is ready.
    static std::string FreeBoxText(double cdSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void RefreshFreeText();
    void OpenChest(int treasureID);
    float currentTime_ = 0;
};

#pragma once
// The puzzle mode's shop: diamonds for an advertisement, the advertised chest that alternates with
// a free one, the diamond chest (free every two days, for diamonds or for an advertisement) and
// gold for diamonds. What an offer costs is settled by ShopOffers before the chest opens; an offer
// whose chest the tables do not hold is refused before anything is paid.
#include "framework/ui/UIBase.h"
#include "player/ShopOffers.h"

class VorlakShopWindow : public net::quillfen::UIBase {
public:
    int classicBoxCost = ShopOffers::ClassicBoxCost;
    float currentTime = 0;
    float checkSpan = 1;

    void GetAdsBox(bool isFree);
    void GetClassicBox(bool isCost);
    void GetClassicBoxByAds();
    void GetGoldByDiamon(int shopItemID);
    void GetDiamondByAds();

    void ReflashAll();
    void ReflashDiamondOffer();
    void ReflashAdsBox();
    void ReflashDiamondBox();

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Open(const ShopOffers::Chest& chest);
    void Tip(ShopOffers::Result result);
    static bool ChestGivesSomething(int treasureID);
    void SetButtonEnabled(const char* name, bool enabled);
};

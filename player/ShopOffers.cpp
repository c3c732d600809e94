/*
 * Each offer runs as one call: look up the row or test for a free turn, check the allowance or the
 * price, record the use or payment, then answer with a result. PlayerShopDataCtl holds the
 * allowances, the free-turn flag and the chest count, while KnapsackCtl holds the currencies. The
 * two diamond chest buttons share the free chest and the count that picks the treasure. Chest
 * calls only return an ID; nothing is opened here.
 */
#include "player/ShopOffers.h"

#include "config/settings/GameSettingTools.h"
#include "config/shop/ShopTools.h"
#include "engine/core/Log.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerShopDataCtl.h"

using engine::Log;

namespace {

ShopOffers::Chest Opened(int treasureID) { return {ShopOffers::Result::Done, treasureID}; }
ShopOffers::Chest Refused(ShopOffers::Result why) { return {why, 0}; }

// Does not test the timer itself, so callers must check IsFreeDiamondBoxReady first.
ShopOffers::Chest OpenFreeDiamondBox() {
    PlayerShopDataCtl::Instance().GetFreeDiamondBox();
    return Opened(ShopOffers::FreeDiamondBoxTreasure);
}

}  // namespace

// Free once the countdown reaches zero, the moment its label reads 00:00:00.
bool ShopOffers::IsFreeDiamondBoxReady() { return PlayerShopDataCtl::Instance().GetFreeDiamondBoxCdTime() >= 0; }

ShopOffers::Result ShopOffers::DiamondsForAds(int64_t* granted) {
    auto& shop = PlayerShopDataCtl::Instance();
    // Looked up before the allowance is touched, so a missing row costs the player nothing.
    const ShopItem* row = ShopTools::Instance().GetShopItem(DiamondsForAdsShopItem);
    if (!row) return Result::NotAvailable;
    if (shop.GetDiamonByAdsNum() <= 0) {
        Log::Info("广告次数不足");
        return Result::NoAllowance;
    }
    shop.GetDiamonByAds();
    KnapsackCtl::Instance().ChangeDiamond(row->award);
    // Written only on success; after a refusal the caller's variable keeps its old value.
    if (granted) *granted = row->award;
    return Result::Done;
}

ShopOffers::Result ShopOffers::GoldForDiamonds(int shopItemID) {
    const ShopItem* row = ShopTools::Instance().GetShopItem(shopItemID);
    if (!row) return Result::NotAvailable;
    auto& knapsack = KnapsackCtl::Instance();
    // Both sides in one save: a game closed right after the purchase has the gold and has paid.
    if (knapsack.GetDiamond() < row->priceValue ||
        !knapsack.Exchange(KnapsackCtl::DiamondID, row->priceValue, KnapsackCtl::GoldID, row->award)) {
        // A failed Exchange ends here too, so callers see NoDiamond for either cause.
        Log::Info("钻石数量不足");
        return Result::NoDiamond;
    }
    return Result::Done;
}

ShopOffers::Chest ShopOffers::OpenAdsBox() {
    auto& shop = PlayerShopDataCtl::Instance();
    const int chest = GameSettingTools::Instance().AdsBoxID();
    // The free turn skips the allowance check, so it still opens when GetAdsBoxNum is 0. An
    // advertisement turn sets the flag, the next call clears it, and the one after needs allowance
    // again.
    if (shop.IsNextAdsBoxFree()) {
        shop.ChangeNextAdsBoxFreeMode(false);  // the free turn is used up first
        shop.GetFreeAdsBox();
        return Opened(chest);
    }
    if (shop.GetAdsBoxNum() <= 0) {
        Log::Info("广告次数不足");
        return Refused(Result::NoAllowance);
    }
    shop.GetAdsBox();  // the allowance first: an interruption may cost the free turn, never give one
    shop.ChangeNextAdsBoxFreeMode(true);
    return Opened(chest);
}

ShopOffers::Chest ShopOffers::OpenDiamondBox() {
    if (IsFreeDiamondBoxReady()) return OpenFreeDiamondBox();
    auto& knapsack = KnapsackCtl::Instance();
    if (knapsack.GetDiamond() < ClassicBoxCost || !knapsack.ChangeDiamond(-ClassicBoxCost)) {
        Log::Info("钻石数量不足");
        return Refused(Result::NoDiamond);
    }
    auto& shop = PlayerShopDataCtl::Instance();
    // Picked before GetClassicBox records this opening, so the choice rests on the count as it
    // stood beforehand.
    const int chest = PlayerShopDataCtl::ClassicBoxTreasureID(shop.GetClassicBoxNum());
    shop.GetClassicBox();
    return Opened(chest);
}

ShopOffers::Chest ShopOffers::OpenDiamondBoxByAds() {
    // Returning here leaves the advertisement allowance and the chest count unspent.
    if (IsFreeDiamondBoxReady()) return OpenFreeDiamondBox();
    auto& shop = PlayerShopDataCtl::Instance();
    if (shop.GetClassicBoxByAdsNum() <= 0) return Refused(Result::NoAllowance);
    const int chest = PlayerShopDataCtl::ClassicBoxTreasureID(shop.GetClassicBoxNum());
    shop.GetClassicBoxByAds();
    shop.GetClassicBox();
    return Opened(chest);
}

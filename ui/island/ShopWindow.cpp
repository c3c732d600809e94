/*
 * Runs the shop page: it fills in the offers, handles their buttons and opens the chests they
 * give. A press goes through an ad, a diamond question or straight to ShopOffers, whose result
 * decides between a chest, a reward window and a tip. After a chest or collected ad diamonds,
 * ReflashShopWindow is triggered, and the listener added in OnEnable redraws the page. Apart from
 * that, Update rewrites the classic chest's texts once every checkSpan seconds.
 */
#include "ui/island/ShopWindow.h"

#include "config/shop/ShopTools.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/common/UITools.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/format/GoldFormatTools.h"
#include "framework/format/TimeFormateTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "player/ShopOffers.h"
#include "services/AdsCtl.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(ShopWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<ShopWindow> ShopWindow::Instance;

namespace {
constexpr const char* kNoAllowance = "剩余次数不足，明天再来哦！";
WindowBase* Root() { return WindowBase::Instance.get(); }
void Tip(const std::string& s) {
    if (WindowBase* w = Root()) w->ShowTips(s);
}
// Hands the reward to the ad component; without one it logs an error, returns false and the reward
// does not run.
bool ShowAd(engine::Action reward) {
    AdsCtl* ads = AdsCtl::Instance.get();
    if (!ads) {
        engine::Log::Error("没有广告组件");
        return false;
    }
    return ads->ShowRewordAds(std::move(reward));
}
}  // namespace

// A positive cd means the free chest is ready; otherwise its negative is the time left, so -90 is
// formatted as 90 seconds.
std::string ShopWindow::FreeBoxText(double cd) {
    if (cd > 0) return "下次免费\n00:00:00";
    return "下次免费\n" + net::quillfen::TimeFormateTools::Instance().FormateTime(static_cast<float>(-cd), net::quillfen::TimeUnit::Second, 3);
}

void ShopWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<ShopWindow>(this);
    AddClickListener("btn_GetDiamondByAds", [this] { GetDiamondByAds(); });
    AddClickListener("btn_GetFreeBox", [this] { GetAdsBox(true); });
    AddClickListener("btn_GetRealFreeBox", [this] { GetAdsBox(false); });
    AddClickListener("btn_GetClassicBox", [this] { GetClassicBox(); });
    // Each button captures its own k by value, so pack 1, 2 or 3 reaches GetGoldByDiamond.
    for (int k = 1; k <= 3; ++k)
        AddClickListener("btn_GetGoldByDiamond" + std::to_string(k), engine::Action::Bind(this, "gold" + std::to_string(k), [this, k] { GetGoldByDiamond(k); }));
    EnableUpdate(0);
}

void ShopWindow::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::ReflashShopWindow, this, &ShopWindow::ReflashShop);
    ReflashShop();
}

void ShopWindow::ReflashShop() {
    auto& shop = PlayerShopDataCtl::Instance();
    auto& fmt = net::quillfen::GoldFormatTools::Instance();
    const ShopItem* ads = ShopTools::Instance().GetShopItem(ShopOffers::DiamondsForAdsShopItem);
    SetText("txt_GetDiamondByAdsNum", ads ? "×" + std::to_string(ads->award) : "");
    SetText("txt_GetDiamondByAdsCanNum", "今日剩余" + std::to_string(shop.GetDiamonByAdsNum()) + "次");
    // Without its shop record the offer has no award to show, so its button is hidden.
    if (!ads) UITools::SetShown(*this, "btn_GetDiamondByAds", false);
    SetText("txt_FreeBoxNum", "今日剩余" + std::to_string(shop.GetAdsBoxNum()) + "次");
    UITools::SetShown(*this, "txt_AdsBoxTime", true);
    // Exactly one of the two ad chest buttons is shown, and GetAdsBox tests the same condition
    // again when pressed.
    if (shop.IsNextAdsBoxFree()) {
        UITools::SetShown(*this, "btn_GetRealFreeBox", true);
        UITools::SetShown(*this, "btn_GetFreeBox", false);
        SetText("txt_AdsBoxTime", "本次领取免广告");
    } else {
        UITools::SetShown(*this, "btn_GetRealFreeBox", false);
        UITools::SetShown(*this, "btn_GetFreeBox", true);
        SetText("txt_AdsBoxTime", "观看广告可连续领取宝箱");
    }
    for (int k = 1; k <= 3; ++k) {
        // The gold packs are the shop records 201, 202 and 203. A missing one hides its own button
        // and the loop goes on with the rest.
        const ShopItem* row = ShopTools::Instance().GetShopItem(200 + k);
        const std::string n = std::to_string(k);
        if (!row) {
            engine::Log::Error("商店没有金币礼包 " + std::to_string(200 + k));
            UITools::SetShown(*this, "btn_GetGoldByDiamond" + n, false);
            continue;
        }
        SetText("txt_GetGoldByDiamondNum" + n, fmt.GetNumberFormat(row->award));
        SetText("txt_GetGoldByDiamondCost" + n, fmt.GetNumberFormat(row->priceValue));
    }
    RefreshFreeText();
}

void ShopWindow::RefreshFreeText() {
    const double cd = PlayerShopDataCtl::Instance().GetFreeDiamondBoxCdTime();
    // Uses the same cd > 0 test as FreeBoxText, so the price and the countdown change over
    // together.
    SetText("txt_GetClassicBoxCost", cd > 0 ? "免费" : std::to_string(classicBoxCost));
    SetText("txt_DiamondBoxFree", FreeBoxText(cd));
}

void ShopWindow::Update() {
    // Counted in unscaled time, so the countdown text keeps moving whatever the game's time scale
    // is.
    currentTime_ += gameObject().world().time().unscaledDeltaTime;
    if (currentTime_ < checkSpan) return;
    currentTime_ = 0;
    RefreshFreeText();
}

void ShopWindow::OpenChest(int treasureID) {
    if (WindowBase* w = Root())
        w->OpenTreasureBox(treasureID, engine::Action::Bind(this, "chestTaken", [] {
            EventCenter::Instance().EventTrigger(EventKey::ReflashShopWindow);
        }));
    EventCenter::Instance().EventTrigger(EventKey::ReflashShopWindow);
}

void ShopWindow::GetDiamondByAds() {
    // Checked before the ad, so that nobody watches one for nothing; DiamondsForAds checks the
    // allowance again when the reward is collected.
    if (PlayerShopDataCtl::Instance().GetDiamonByAdsNum() <= 0) {
        Tip(kNoAllowance);
        engine::Log::Info("广告次数不足");
        return;
    }
    const ShopItem* row = ShopTools::Instance().GetShopItem(ShopOffers::DiamondsForAdsShopItem);
    if (!row) return;
    // The amount is copied out of the record, so the callbacks that run after the ad do not depend
    // on the row pointer.
    const int64_t award = row->award;
    ShowAd(engine::Action::Bind(this, "adsDiamond", [award] {
        WindowBase* w = Root();
        if (!w) return;
        // Counted and granted together when the player takes it.
        w->ShowGetRewardsWindow(KnapsackCtl::DiamondID, award, engine::Action::Anonymous([] {
            if (ShopOffers::DiamondsForAds() == ShopOffers::Result::NoAllowance) Tip(kNoAllowance);
            EventCenter::Instance().EventTrigger(EventKey::ReflashShopWindow);
        }));
    }));
}

// Serves both chest buttons: false opens the turn that needs no ad, true shows an ad first. Each
// path returns if the turn is of the other kind, so a press on an outdated button does nothing.
void ShopWindow::GetAdsBox(bool withAd) {
    auto& shop = PlayerShopDataCtl::Instance();
    if (!withAd) {
        if (!shop.IsNextAdsBoxFree()) return;
        const ShopOffers::Chest c = ShopOffers::OpenAdsBox();
        if (c.result == ShopOffers::Result::Done) OpenChest(c.treasureID);
        return;
    }
    if (shop.IsNextAdsBoxFree()) return;  // this turn needs no ad: the other button is shown
    if (shop.GetAdsBoxNum() <= 0) {
        Tip(kNoAllowance);
        engine::Log::Info("广告次数不足");
        return;
    }
    ShowAd(engine::Action::Bind(this, "adsBox", [this] {
        // The chest is opened and counted after the ad, and the allowance may have run out by
        // then, hence the second tip.
        const ShopOffers::Chest c = ShopOffers::OpenAdsBox();
        if (c.result == ShopOffers::Result::Done) OpenChest(c.treasureID);
        else if (c.result == ShopOffers::Result::NoAllowance) Tip(kNoAllowance);
    }));
}

// Opens the chest straight away while it is free; otherwise the player is asked to spend
// classicBoxCost, and OpenDiamondBox is called from the answer. That same call serves both cases,
// so the outcome is read from its result.
void ShopWindow::GetClassicBox() {
    if (ShopOffers::IsFreeDiamondBoxReady()) {
        const ShopOffers::Chest c = ShopOffers::OpenDiamondBox();
        if (c.result == ShopOffers::Result::Done) OpenChest(c.treasureID);
        // With the timer already at the limit, the next Update passes its test and redraws the
        // texts instead of waiting up to checkSpan.
        currentTime_ = checkSpan;  // the cool-down text changes at once
        return;
    }
    WindowBase* w = Root();
    if (!w) return;
    w->AskDiamondSpend(classicBoxCost, "购买经典宝箱", engine::Action::Bind(this, "classic", [this] {
        const ShopOffers::Chest c = ShopOffers::OpenDiamondBox();
        if (c.result == ShopOffers::Result::Done) OpenChest(c.treasureID);
        else if (c.result == ShopOffers::Result::NoDiamond) {
            if (WindowBase* root = Root()) root->ShowTips(WindowBase::IconTipsType::NoDiamond);
        }
    }));
}

void ShopWindow::GetGoldByDiamond(int pack) {
    // Pack 2 is record 202, the same numbering as in ReflashShop.
    const int id = 200 + pack;
    const ShopItem* row = ShopTools::Instance().GetShopItem(id);
    WindowBase* w = Root();
    if (!row || !w) return;
    // Gold and id are copied into the callback, which runs after the player has answered.
    const int64_t gold = row->award;
    w->AskDiamondSpend(row->priceValue, "购买" + std::to_string(gold) + "金币", engine::Action::Bind(this, "goldPack", [id, gold] {
        if (ShopOffers::GoldForDiamonds(id) != ShopOffers::Result::Done) {
            if (WindowBase* root = Root()) root->ShowTips(WindowBase::IconTipsType::NoDiamond);
            return;
        }
        // Paid and granted already: the window only shows what came.
        if (WindowBase* root = Root()) root->ShowGetRewardsWindow(KnapsackCtl::GoldID, gold, engine::Action::Anonymous([] {}));
    }));
}

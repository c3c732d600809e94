/*
 * Draws the shop's offers from the player's shop data and turns button taps into purchases. A tap
 * on a chest first passes checks that cost nothing: whether the chest holds anything, whether a
 * free turn is due, how much allowance is left. ShopOffers then settles the offer, at once or
 * after a rewarded advertisement; a success opens the chest or a reward window, and a refusal goes
 * to Tip. The Reflash methods reread the shop data each time, so they can follow a change in any
 * order. Windows and messages go through VorlakUICtl::Instance and are skipped when it is empty.
 */
#include "ui/puzzle/VorlakShopWindow.h"

#include <cmath>
#include <string>

#include "config/settings/GameSettingTools.h"
#include "config/shop/ShopTools.h"
#include "config/shop/TreasureTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/format/GoldFormatTools.h"
#include "framework/format/TimeFormateTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakUICtl.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::GoldFormatTools;

QF_REGISTER_COMPONENT(VorlakShopWindow);

namespace {
constexpr const char* kNoAllowanceTip = "剩余次数不足，明天再来哦！";
constexpr const char* kNotAvailableTip = "该商品暂不可用";
constexpr const char* kAdsTurnHint = "本次领取后，下次领取免费";
constexpr int kGoldRows[] = {201, 202, 203};
}  // namespace

void VorlakShopWindow::Deserialize(engine::FieldReader& r) {
    r("classicBoxCost", classicBoxCost);
    r("checkSpan", checkSpan);
}

void VorlakShopWindow::Awake() {
    UIBase::Awake();
    EnableUpdate();
    // Without a table row the label keeps the text it already has; an award of 20 reads "×20".
    if (const ShopItem* row = ShopTools::Instance().GetShopItem(ShopOffers::DiamondsForAdsShopItem))
        SetText("txt_GetDiamondByAdsNum", "×" + std::to_string(row->award));
    AddClickListener("btn_GetDiamondByAds", [this] { GetDiamondByAds(); });
    AddClickListener("btn_GetFreeBox", [this] { GetAdsBox(false); });
    AddClickListener("btn_GetRealFreeBox", [this] { GetAdsBox(true); });
    AddClickListener("btn_GetClassicBox", [this] { GetClassicBox(true); });
    AddClickListener("btn_AdsGetClassicBox", [this] { GetClassicBoxByAds(); });
    AddClickListener("btn_GetClassicBoxFree", [this] {
        GetClassicBox(false);
        ReflashDiamondBox();
    });
    auto& fmt = GoldFormatTools::Instance();
    // The widget names count from 1 while the rows come from kGoldRows: i = 0 ties suffix 1 to row
    // 201, i = 2 ties suffix 3 to row 203. The click is bound even when the row is absent;
    // GoldForDiamonds then decides what the tap gives.
    for (int i = 0; i < 3; ++i) {
        const int id = kGoldRows[i];
        const std::string n = std::to_string(i + 1);
        if (const ShopItem* row = ShopTools::Instance().GetShopItem(id)) {
            SetText("txt_GetGoldByDiamondNum" + n, fmt.GetNumberFormat(row->award));
            SetText("txt_GetGoldByDiamondCost" + n, fmt.GetNumberFormat(row->priceValue));
        }
        AddClickListener("btn_GetGoldByDiamond" + n, [this, id] { GetGoldByDiamon(id); });
    }
    AddClickListener("btn_CloseShopWindow", [] {
        if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowMainUI();
    });
}

void VorlakShopWindow::Start() {
    currentTime = checkSpan;
    ReflashAll();
}

void VorlakShopWindow::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::ReflashShopWindow, this, &VorlakShopWindow::ReflashAll);
    // Shop data may have changed while the window was hidden, so it is drawn afresh on enabling.
    ReflashAll();
}

void VorlakShopWindow::Update() {
    // The free chest's countdown ticks while the window is open.
    if (currentTime <= checkSpan) {
        currentTime += engine::World::Current().time().unscaledDeltaTime;
        return;
    }
    ReflashDiamondBox();
}

// The button and its picture are looked up under the same name and handled apart, so an absent one
// does not stop the other. Both are needed: one blocks the tap, the other shows it.
void VorlakShopWindow::SetButtonEnabled(const char* name, bool enabled) {
    if (auto* b = GetSavedComponent<engine::Button>(name)) b->interactable = enabled;
    if (auto* img = GetSavedComponent<engine::Image>(name)) enabled ? EnableUIImage(img) : DisableUIImage(img);
}

void VorlakShopWindow::ReflashAll() {
    ReflashDiamondOffer();
    ReflashAdsBox();
    ReflashDiamondBox();
}

void VorlakShopWindow::ReflashDiamondOffer() {
    const int left = PlayerShopDataCtl::Instance().GetDiamonByAdsNum();
    SetText("txt_GetDiamondByAdsCanNum", std::to_string(left));
    SetButtonEnabled("btn_GetDiamondByAds", left > 0);
}

// The remaining count is drawn in either case, but just one of the two buttons is visible: the
// free one when the next turn is free, otherwise the advertisement one with the hint that a free
// turn follows.
void VorlakShopWindow::ReflashAdsBox() {
    auto& shop = PlayerShopDataCtl::Instance();
    const int left = shop.GetAdsBoxNum();
    SetText("txt_FreeBoxNum", std::to_string(left));
    SetButtonEnabled("btn_GetFreeBox", left > 0);
    if (shop.IsNextAdsBoxFree()) {
        ShowUI<engine::Button>("btn_GetRealFreeBox");
        HideUI<engine::Button>("btn_GetFreeBox");
        SetText("txt_AdsBoxTime", "");
    } else {
        HideUI<engine::Button>("btn_GetRealFreeBox");
        ShowUI<engine::Button>("btn_GetFreeBox");
        SetText("txt_AdsBoxTime", kAdsTurnHint);
    }
}

void VorlakShopWindow::ReflashDiamondBox() {
    auto& shop = PlayerShopDataCtl::Instance();
    SetText("txt_GetClassicBoxCost", std::to_string(classicBoxCost));
    // The ready state hides both ways of paying and returns early. The branch below must therefore
    // undo each of these changes, or the window would keep the free look after the chest is taken.
    if (ShopOffers::IsFreeDiamondBoxReady()) {
        HideUI<engine::Button>("btn_AdsGetClassicBox");
        HideUI<engine::Button>("btn_GetClassicBox");
        HideUI<engine::Text>("txt_DiamondBoxAdsNum");
        ShowUI<engine::Button>("btn_GetClassicBoxFree");
        SetText("txt_DiamondBoxFree", "00:00:00");
        return;
    }
    const int left = shop.GetClassicBoxByAdsNum();
    ShowUI<engine::Button>("btn_AdsGetClassicBox");
    // At 0 the advertisement button stays visible but disabled, so the player still sees the
    // offer.
    SetButtonEnabled("btn_AdsGetClassicBox", left > 0);
    ShowUI<engine::Text>("txt_DiamondBoxAdsNum");
    SetText("txt_DiamondBoxAdsNum", std::to_string(left));
    ShowUI<engine::Button>("btn_GetClassicBox");
    HideUI<engine::Button>("btn_GetClassicBoxFree");
    // The cool-down reads negative while it runs; the label shows the time still to wait.
    const double wait = -shop.GetFreeDiamondBoxCdTime();
    // A reading of -90 gives a wait of 90 seconds. A reading of 5 gives -5, which is raised to 0
    // so the label cannot show a negative time.
    SetText("txt_DiamondBoxFree", net::quillfen::TimeFormateTools::Instance().FormateTime(
                                      static_cast<float>(std::max(0.0, wait)), net::quillfen::TimeUnit::Second, 3));
}

// A chest counts only if its row exists, it draws at least one item and its entries have some
// weight to draw from. With num = 1 and a total weight of 0 the answer is false, and the callers
// refuse before an advertisement or a payment.
bool VorlakShopWindow::ChestGivesSomething(int treasureID) {
    const TreasureItem* t = TreasureTools::Instance().GetTreasureItem(treasureID);
    return t && t->num > 0 && TreasureTools::TotalWeight(t->treasureRandomItems) > 0;
}

void VorlakShopWindow::Tip(ShopOffers::Result result) {
    auto* ui = VorlakUICtl::Instance.get();
    if (!ui) return;
    switch (result) {
    case ShopOffers::Result::NoAllowance: ui->ShowTips(kNoAllowanceTip); break;
    case ShopOffers::Result::NoDiamond: ui->ShowTips(IconTipsType::NoDiamond); break;
    case ShopOffers::Result::NotAvailable: ui->ShowTips(kNotAvailableTip); break;
    case ShopOffers::Result::Done: break;
    }
}

// Expects an offer that ShopOffers has already settled. The window is redrawn before the chest
// opens, since counts and timers have moved by then, and again through the callback handed to the
// chest.
void VorlakShopWindow::Open(const ShopOffers::Chest& chest) {
    if (chest.result != ShopOffers::Result::Done) {
        Tip(chest.result);
        return;
    }
    ReflashAll();
    if (auto* ui = VorlakUICtl::Instance.get()) ui->OpenTreasureBox(chest.treasureID, [this] { ReflashAll(); });
}

// The player's state decides, not the button: a free turn is used even if the advertisement button
// was tapped. isFree matters just when no free turn is due. The chest is checked first so that
// nobody watches an advertisement for nothing, and the offer is settled only in the callback of
// ShowRewardAd.
void VorlakShopWindow::GetAdsBox(bool isFree) {
    auto& shop = PlayerShopDataCtl::Instance();
    if (!ChestGivesSomething(GameSettingTools::Instance().AdsBoxID())) return Tip(ShopOffers::Result::NotAvailable);
    if (shop.IsNextAdsBoxFree()) return Open(ShopOffers::OpenAdsBox());
    if (isFree) return ReflashAdsBox();  // a stale free button: the turn is an advertisement now
    if (shop.GetAdsBoxNum() <= 0) return Tip(ShopOffers::Result::NoAllowance);
    UITools::ShowRewardAd(*this, [this] { Open(ShopOffers::OpenAdsBox()); });
}

void VorlakShopWindow::GetClassicBox(bool isCost) {
    auto& shop = PlayerShopDataCtl::Instance();
    const bool free = ShopOffers::IsFreeDiamondBoxReady();
    // Picks the chest this tap would open, so the check below is about the right one. The paid
    // chest depends on the number GetClassicBoxNum returns, the free one is fixed.
    const int treasure = free ? ShopOffers::FreeDiamondBoxTreasure : PlayerShopDataCtl::ClassicBoxTreasureID(shop.GetClassicBoxNum());
    if (!ChestGivesSomething(treasure)) return Tip(ShopOffers::Result::NotAvailable);
    if (!isCost && !free) return ReflashDiamondBox();  // the free chest is not ready yet
    if (free) currentTime = 10;
    // The same call serves the free and the paid case; a lack of diamonds comes back as a result
    // and is shown by Open.
    Open(ShopOffers::OpenDiamondBox());
}

void VorlakShopWindow::GetClassicBoxByAds() {
    auto& shop = PlayerShopDataCtl::Instance();
    const bool free = ShopOffers::IsFreeDiamondBoxReady();
    const int treasure = free ? ShopOffers::FreeDiamondBoxTreasure : PlayerShopDataCtl::ClassicBoxTreasureID(shop.GetClassicBoxNum());
    if (!ChestGivesSomething(treasure)) return Tip(ShopOffers::Result::NotAvailable);
    // If the free chest has become ready, it is given without an advertisement, and the
    // advertisement allowance is not looked at.
    if (free) return Open(ShopOffers::OpenDiamondBox());
    if (shop.GetClassicBoxByAdsNum() <= 0) return Tip(ShopOffers::Result::NoAllowance);
    UITools::ShowRewardAd(*this, [this] { Open(ShopOffers::OpenDiamondBoxByAds()); });
}

// The exchange is done before the table row is read; the row only supplies the amount for the
// reward window. If the row or the controller is absent, the exchange still stands and no window
// appears.
void VorlakShopWindow::GetGoldByDiamon(int shopItemID) {
    const ShopOffers::Result r = ShopOffers::GoldForDiamonds(shopItemID);
    if (r != ShopOffers::Result::Done) return Tip(r);
    const ShopItem* row = ShopTools::Instance().GetShopItem(shopItemID);
    if (auto* ui = VorlakUICtl::Instance.get(); ui && row) ui->ShowGetRewardsWindow(KnapsackCtl::GoldID, row->award, {});
}

void VorlakShopWindow::GetDiamondByAds() {
    if (PlayerShopDataCtl::Instance().GetDiamonByAdsNum() <= 0) return Tip(ShopOffers::Result::NoAllowance);
    UITools::ShowRewardAd(*this, [this] {
        int64_t granted = 0;
        const ShopOffers::Result r = ShopOffers::DiamondsForAds(&granted);
        // Redrawn before the result is tested, so the remaining count is right after a refusal as
        // well.
        ReflashDiamondOffer();
        if (r != ShopOffers::Result::Done) return Tip(r);
        if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowGetRewardsWindow(KnapsackCtl::DiamondID, static_cast<int>(granted), {});
    });
}

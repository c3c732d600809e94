#pragma once
// The shop's offers as changes to the inventory and the shop state, made in the order that keeps
// an interruption harmless: what is paid or used up (diamonds, the day's allowance, the free turn,
// the free chest's timer, the chest count) is recorded before anything is granted, and nothing is
// granted when a payment is refused. A chest offer answers the chest to open; the window opens it
// at once and treats "collect" as presentation only. Tips and messages are the windows' part.
#include <cstdint>

class ShopOffers {
public:
    enum class Result {
        Done,
        NoAllowance,   // none of the day's offers left ("剩余次数不足，明天再来哦！")
        NoDiamond,     // not enough diamonds (the no-diamond tip)
        NotAvailable,  // the offer does not exist in the tables
    };
    struct Chest {
        Result result = Result::NotAvailable;
        int treasureID = 0;  // when Done
    };

    static constexpr int ClassicBoxCost = 160;
    static constexpr int DiamondsForAdsShopItem = 301;
    static constexpr int FreeDiamondBoxTreasure = 303;

    // After an advertisement watched to the end: the shop row's diamonds for one of today's offers.
    static Result DiamondsForAds(int64_t* granted = nullptr);
    // Gold for diamonds (shop rows 201-203): the gold only once the diamonds are taken.
    static Result GoldForDiamonds(int shopItemID);
    // The advertised chest, alternating a free turn and an advertisement turn (call the latter
    // after the advertisement). The chest is the AdsBoxID setting.
    static Chest OpenAdsBox();
    // The diamond chest for diamonds or after an advertisement; while the free chest is ready,
    // either button opens that one instead.
    static Chest OpenDiamondBox();
    static Chest OpenDiamondBoxByAds();

    static bool IsFreeDiamondBoxReady();
};

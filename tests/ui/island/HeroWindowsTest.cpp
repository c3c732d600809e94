// The hero windows: the list keeps its slots and only re-orders them, the detail window shows the
// hero's figure, every number, what the next star brings and where fragments come from, and a
// button that cannot act yet is grey but still answers.
#include "ScreensFixture.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "ui/common/ButtonModeChange.h"
#include "ui/common/HeroLevelUpEffect.h"
#include "ui/common/HeroShowContainer.h"
#include "ui/common/HeroWindowResourceLoader.h"
#include "ui/island/HeroInfoWindow.h"
#include "ui/island/HeroSlot.h"
#include "ui/common/HeroStars.h"
#include "ui/island/HeroWindow.h"
#include "ui/island/MainUI.h"
#include "ui/island/WindowBase.h"

using namespace screenstest;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {

// Adds to the screens fixture a player who has passed stage 1, and the readers these tests share.
// The readers look at the live objects, so each one reports what is on screen at that moment, and
// they give an empty or false answer when something is not there.
struct HeroWindows : ScreensFixture {
    HeroWindows() {
        // The stage is passed before the page buttons are set up, so InitChangePageUI already sees
        // that progress when the tests go to page 4.
        PlayerDataCtl::Instance().PassStage(1);
        MainUI::Instance->InitChangePageUI();
    }
    // Gives back the script's result, 0 when every step worked, which is why callers assert on it.
    // The id completes the button's name, as in btn_img_OpenHeroDetail8010, and the waits give the
    // page and then the window time to open. It selects page 4 itself, so it also works from
    // another page.
    int OpenDetail(int heroID) {
        return Run("click tog_ChangeToPage4\nwait 0.5\nclick btn_img_OpenHeroDetail" + std::to_string(heroID) + "\nwait 0.3\n");
    }
    // The island list's own holder (the puzzle's list uses the same names).
    static std::vector<int> SlotOrder(const char* holder) {
        std::vector<int> ids;
        // A list that is not there reads as an empty order, so tests that go on to use front()
        // check the size first.
        engine::Transform* h = HeroWindow::Instance ? HeroWindow::Instance->GetSavedComponent<engine::Transform>(holder) : nullptr;
        if (!h) return ids;
        // The order of the children is the order of the list. Slots already marked for destruction
        // are left out, since they can remain among the children for a while.
        for (const auto& c : h->children())
            if (auto* s = c->GetComponent<HeroSlot>(); s && !c->isDestroying()) ids.push_back(s->heroID);
        return ids;
    }
    // False covers a whole button, a missing one and one without ButtonModeChange alike; true
    // needs all three to be in place.
    static bool Grey(const char* button) {
        engine::GameObject* b = engine::GameObject::Find(button);
        auto* m = b ? b->GetComponent<ButtonModeChange>() : nullptr;
        return m && m->isGrey();
    }
    // Empty means that no flourish is running. A running flourish whose text cannot be found gives
    // "?" instead, so the two cases cannot be mixed up in a comparison.
    static std::string Banner() {
        engine::GameObject* holder = engine::GameObject::Find("con_HeroInfoHeroEffectContainer");
        if (!holder) return "";
        for (const auto& c : holder->transform().children())
            if (c->GetComponent<HeroLevelUpEffect>() && !c->isDestroying()) {
                engine::GameObject* t = engine::GameObject::Find("txt_LevelUpBanner");
                auto* text = t ? t->GetComponent<engine::Text>() : nullptr;
                return text ? text->text() : "?";
            }
        return "";
    }
};

// Whole numbers are cut, not rounded: 1600.9 reads 1600 and 6.7 reads 6. Attack speed keeps its
// decimal, and the two critical values are multiplied by 100, so 1.5 reads 150%.
TEST(HeroNumbers, ChancesReadAsPercentagesAndBadNumbersAsZero) {
    PlayerHeroTransData h;
    h.HP = 1600.9f;
    h.AttackSpeed = 0.6f;
    h.CriticalChance = 0.1f;
    h.CriticalStrikeDamage = 1.5f;
    h.AttackDistance = 6.7f;
    h.AttackRange = 1;
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the number
    // is cut.
    h.DefenseValue = std::numeric_limits<float>::quiet_NaN();
    const auto n = HeroInfoWindow::NumbersOf(h);
    EXPECT_EQ(n.hp, "1600");
    EXPECT_EQ(n.asp, "0.6");
    EXPECT_EQ(n.cri, "10%");
    EXPECT_EQ(n.crd, "150%");
    EXPECT_EQ(n.atd, "6");
    EXPECT_EQ(n.atr, "1");
    EXPECT_EQ(n.def, "0");
}

// The hero's own row shows 7 stars as 2, the part above five, while the panel draws all 7. Zero
// and negative counts draw none.
TEST(HeroStarRows, TheHerosRowCountsAboveFiveThePanelDrawsEveryStar) {
    qftest::TestWorld tw;
    engine::GameObject& holder = engine::GameObject::Create("Row");
    auto count = [&holder] {
        int n = 0;
        // Stars removed by the previous case may still be children, as no frame runs between
        // cases; counting them would add the old row to the new one.
        for (const auto& c : holder.transform().children())
            if (!c->isDestroying()) ++n;
        return n;
    };
    struct Case { int star; bool panel; int shown; };
    // The cases share one holder, so each count also shows that the row before it was cleared: 3
    // stars, then 2 and not 5.
    for (const Case c : {Case{3, false, 3}, Case{7, false, 2}, Case{7, true, 7}, Case{0, true, 0}, Case{-2, false, 0}}) {
        if (c.panel) HeroStars::LoadStar(&holder.transform(), c.star);
        else HeroStars::Fill(&holder.transform(), c.star);
        EXPECT_EQ(count(), c.shown) << c.star << (c.panel ? " panel" : " own row");
    }
}

// SS is the quality with a border but no badge, so callers must accept a null icon for it. A value
// outside the enum, such as 9, gives null and not some other quality's border.
TEST(HeroLooks, EveryQualityHasABorderAndTheFourBadgedOnesABadge) {
    qftest::TestWorld tw;
    auto& looks = HeroWindowResourceLoader::Instance();
    for (HeroQuality q : {HeroQuality::A, HeroQuality::B, HeroQuality::C, HeroQuality::S}) {
        EXPECT_NE(looks.GetHeroQualityIconSprite(q), nullptr) << static_cast<int>(q);
        EXPECT_NE(looks.GetHeroQualityBorderSprite(q), nullptr) << static_cast<int>(q);
    }
    EXPECT_EQ(looks.GetHeroQualityIconSprite(HeroQuality::SS), nullptr);
    EXPECT_NE(looks.GetHeroQualityBorderSprite(HeroQuality::SS), nullptr);
    EXPECT_EQ(looks.GetHeroQualityBorderSprite(static_cast<HeroQuality>(9)), nullptr);
}

// The figure's path has to follow the hero on show, both on opening and after browsing to the next
// one. On closing, the window clears the figure only if the container still holds the one it put
// there.
TEST_F(HeroWindows, TheDetailShowsTheFigureAndEveryNumberAndFollowsBrowsing) {
    auto& roster = PlayerHeroDataCtl::Instance();
    roster.AcquireHero(8010);
    roster.AcquireHero(8020);
    ASSERT_EQ(OpenDetail(8010), 0) << error;
    HeroShowContainer* show = HeroShowContainer::Instance.get();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->CurrentPath(), HeroShowContainer::ShowPath(8010));
    const auto view = roster.GetHeroDataItem(8010);
    // The expected texts come from the same conversion the window uses, so this checks that each
    // number lands in its own field; the formats have their own test above.
    const auto n = HeroInfoWindow::NumbersOf(*view);
    for (const auto& [name, value] : {std::pair{"txt_HeroInfoCri", n.cri}, {"txt_HeroInfoCrd", n.crd},
                                      {"txt_HeroInfoAtd", n.atd}, {"txt_HeroInfoAtr", n.atr}})
        EXPECT_EQ(TextOf(name), value) << name;
    ASSERT_EQ(Run("click btn_HeroInfoNext\nwait 0.2\n"), 0) << error;
    EXPECT_EQ(show->CurrentPath(), HeroShowContainer::ShowPath(roster.GetNextHeroID(8010)));
    // Another window's figure stays when this one closes; its own goes.
    show->ShowHero("prefab/hero/show_8050");
    ASSERT_EQ(Run("click btn_HeroInfocClose\nwait 0.2\n"), 0) << error;
    EXPECT_EQ(show->CurrentPath(), "prefab/hero/show_8050");
    // Opening again replaces the other figure with the hero's own, so this close has something of
    // its own to clear.
    ASSERT_EQ(OpenDetail(8010), 0) << error;
    ASSERT_EQ(Run("click btn_HeroInfocClose\nwait 0.2\n"), 0) << error;
    EXPECT_EQ(show->CurrentModel(), nullptr);
}

// A rise costs ten fragments here: 12 go in, 2 are left and the hero reaches star 2. Those 2
// cannot pay for another star, so the panel closes right after the rise.
TEST_F(HeroWindows, TheStarPanelShowsWhatTheNextStarBringsAndTheRiseTakesTheFragments) {
    auto& roster = PlayerHeroDataCtl::Instance();
    roster.AcquireHero(8010);
    KnapsackCtl::Instance().ChangeItemNum(60001, 12);
    ASSERT_EQ(OpenDetail(8010), 0) << error;
    EXPECT_TRUE(Active("con_RisingStar"));
    EXPECT_EQ(TextOf("txt_Upgrade"), "升星");
    EXPECT_EQ(TextOf("txt_CurrentStarArmyNum"), std::to_string(roster.GetHeroDataItem(8010)->armyNum));
    EXPECT_EQ(TextOf("txt_NextStarArmyNum"), "4");  // the star table's soldiers for star 2
    EXPECT_NE(TextOf("txt_CurrentStarMaxLevel"), TextOf("txt_NextStarMaxLevel"));
    EXPECT_FALSE(Grey("btn_img_HeroInfoUpgrade"));
    // Two frames are enough for the rise to show, and short enough that the banner is still up
    // when it is read.
    ASSERT_EQ(Run("click btn_img_HeroInfoUpgrade\nframes 2\n"), 0) << error;
    EXPECT_EQ(roster.GetHeroDataItem(8010)->heroStar, 2);
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(60001), 2);
    EXPECT_EQ(Banner(), "升星成功");
    // Too few fragments for the next star: the panel goes, the flourish is gone in its time.
    EXPECT_FALSE(Active("con_RisingStar"));
    tw.StepSeconds(HeroLevelUpEffect::kSeconds + 0.2);
    EXPECT_EQ(Banner(), "");
}

// A grey button still takes the click, but with no fragments it opens the ways to get them instead
// of recruiting. From there the free chest closes both the panel and the detail window and turns
// to page 0.
TEST_F(HeroWindows, AGreyRecruitLeadsToTheWaysToFragmentsAndTheyLeadToTheShop) {
    auto& roster = PlayerHeroDataCtl::Instance();
    ASSERT_EQ(OpenDetail(8010), 0) << error;
    EXPECT_TRUE(Grey("btn_img_HeroInfoAcquire"));
    EXPECT_FALSE(Active("con_HeroGetWay"));
    // The panel is reached by both of its doors, the grey recruit button and the add button, with
    // a close in between so that the second opening is a real one.
    ASSERT_EQ(Run("click btn_img_HeroInfoAcquire\nwait 0.3\nexpect-active con_HeroGetWay\n"
                  "click btn_HeroGetWayClose\nwait 0.3\nexpect-inactive con_HeroGetWay\n"
                  "click btn_HeroInfoAddFragment\nwait 0.3\nclick btn_GetByFreeBox\nwait 0.5\n"), 0) << error;
    EXPECT_FALSE(roster.IsHaveHero(8010));
    EXPECT_FALSE(Active("con_HeroGetWay"));
    EXPECT_EQ(HeroInfoWindow::Instance->gameObject().activeSelf(), false);
    EXPECT_EQ(MainUI::Instance->CurrentSelIndex, 0);  // the shop
    // With the fragments the button is whole again and recruits, with its flourish.
    KnapsackCtl::Instance().ChangeItemNum(60001, 10);
    // The shop is the current page now, so this goes back to page 4 before opening the hero.
    ASSERT_EQ(OpenDetail(8010), 0) << error;
    EXPECT_FALSE(Grey("btn_img_HeroInfoAcquire"));
    ASSERT_EQ(Run("click btn_img_HeroInfoAcquire\nframes 2\n"), 0) << error;
    EXPECT_TRUE(roster.IsHaveHero(8010));
    EXPECT_EQ(Banner(), "招募成功");
}

// There is one slot for each hero in the roster's data, owned or not. A recruit or a change of
// line-up only moves slots between and within the two holders, so slotsMade must keep the count
// taken near the start.
TEST_F(HeroWindows, TheListMakesItsSlotsOnceAndReordersThemAsHeroesChange) {
    auto& roster = PlayerHeroDataCtl::Instance();
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.5\n"), 0) << error;
    // Recruits the list is told of, as the puzzle's composition does.
    for (int id : {8020, 8030}) {
        roster.AcquireHero(id);
        // The roster is changed first and the event sent after it, so that the list reads the new
        // owner state when it sorts.
        EventCenter::Instance().EventTrigger(EventKey::AcquireHero, id);
    }
    roster.SetBattleHeroDataItem(8020);
    HeroWindow* list = HeroWindow::Instance.get();
    ASSERT_NE(list, nullptr);
    const int made = list->slotsMade();
    EXPECT_EQ(made, static_cast<int>(roster.GetAllHeroData().size()));
    EXPECT_EQ(SlotOrder("con_HaveHeroContainer"), HeroWindow::OwnedOrder());
    roster.UnSelHero(8030);
    EventCenter::Instance().EventTrigger(EventKey::SelHero);
    // Being on the line-up outweighs the id: without that, 8030 would stand before 8020.
    EXPECT_EQ(HeroWindow::OwnedOrder(), (std::vector<int>{8020, 8030}));  // line-up first, then id higher first
    // A recruit from the detail window moves its slot across and into order.
    KnapsackCtl::Instance().ChangeItemNum(60001, 10);
    ASSERT_EQ(Run("click btn_img_OpenHeroDetail8010\nwait 0.3\nclick btn_img_HeroInfoAcquire\nwait 0.2\n"
                  "click btn_HeroInfocClose\nwait 0.3\n"), 0) << error;
    EXPECT_EQ(SlotOrder("con_HaveHeroContainer"), HeroWindow::OwnedOrder());
    EXPECT_EQ(SlotOrder("con_HaveHeroContainer").size(), 3u);
    const auto notOwned = SlotOrder("con_NotHaveHeroContainer");
    // The slot has to leave the other holder too, or the same hero would appear in both lists.
    EXPECT_EQ(std::count(notOwned.begin(), notOwned.end(), 8010), 0);
    // Line-up changes and levels re-order the same slots.
    roster.SetBattleHeroDataItem(8030);
    for (int i = 0; i < 3; ++i) roster.HeroLevelUp(8030);
    // The three levels were added straight on the roster, so this event prompts the list to sort
    // with them.
    EventCenter::Instance().EventTrigger(EventKey::SelHero);
    // Calling front() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_GE(SlotOrder("con_HaveHeroContainer").size(), 1u);
    EXPECT_EQ(SlotOrder("con_HaveHeroContainer").front(), 8030);  // on the line-up with the highest level
    EXPECT_EQ(SlotOrder("con_HaveHeroContainer"), HeroWindow::OwnedOrder());
    EXPECT_EQ(list->slotsMade(), made);
    // What changes while the page is hidden is caught up when it shows again.
    WindowBase::Instance->HideMainUI();
    tw.Step(2);
    // Changed while the page is hidden and with no event sent from here, so the order checked
    // below has to come from showing the page again.
    roster.UnSelHero(8030);
    WindowBase::Instance->ShowMainUI();
    tw.Step(2);
    EXPECT_EQ(SlotOrder("con_HaveHeroContainer"), HeroWindow::OwnedOrder());
    EXPECT_EQ(list->slotsMade(), made);
}

// The first order puts higher quality first and, within one quality, the lower id first, unlike
// OwnedOrder, which puts the higher id first. Heroes not owned run from the lowest first star up,
// again with the lower id first on a tie.
TEST_F(HeroWindows, TheFirstOrderGroupsByQualityAndTheCollectionByFirstStar) {
    auto& roster = PlayerHeroDataCtl::Instance();
    for (int id : {8060, 8010, 8040}) roster.AcquireHero(id);
    const auto first = HeroWindow::InitialOwnedOrder();
    ASSERT_EQ(first.size(), 3u);
    // Checking neighbours is enough, because an order that holds for every adjacent pair holds for
    // the whole list. Starting at 1 also lets an empty or single-entry list pass without any index
    // below zero.
    for (size_t i = 1; i < first.size(); ++i) {
        const auto a = roster.GetHeroDataItem(first[i - 1]), b = roster.GetHeroDataItem(first[i]);
        EXPECT_TRUE(a->HeroQuality > b->HeroQuality || (a->HeroQuality == b->HeroQuality && a->id < b->id));
    }
    const auto rest = HeroWindow::NotOwnedOrder();
    for (size_t i = 1; i < rest.size(); ++i) {
        const auto a = roster.GetHeroDataItem(rest[i - 1]), b = roster.GetHeroDataItem(rest[i]);
        EXPECT_TRUE(a->initStar < b->initStar || (a->initStar == b->initStar && a->id < b->id));
    }
}

}  // namespace

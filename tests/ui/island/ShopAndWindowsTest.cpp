// The shop, the shared pop-ups and the settings, played through the screens as a player would.
#include "ScreensFixture.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioTools.h"
#include "services/AdsCtl.h"
#include "ui/island/MainUI.h"
#include "ui/island/RewardsWindow.h"
#include "ui/island/ShopWindow.h"

using namespace screenstest;

namespace {
// Opens the shop and hero tabs the way a first win does.
void WinFirstStage() {
    // The pass is recorded first, since it is what unlocks the tabs. The menu then sets up its
    // page tabs from it, if a menu exists.
    PlayerDataCtl::Instance().PassStage(1);
    if (MainUI* m = MainUI::Instance.get()) m->InitChangePageUI();
}
// Gives null both when no active object has the name and when the object has no Button, so callers
// assert before pressing.
engine::Button* ButtonNamed(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

TEST_F(ScreensFixture, LockedTabsFallBackToTheMapUntilTheFirstWin) {
    ASSERT_NE(MainUI::Instance.get(), nullptr);
    // Each tap on a locked tab is given half a second, and after both the selection must be back
    // on the map. Tab names count from 1 and CurrentSelIndex from 0, so the map is
    // tog_ChangeToPage3 and index 2.
    ASSERT_EQ(Run("click tog_ChangeToPage1\nwait 0.5\nclick tog_ChangeToPage4\nwait 0.5\n"), 0) << error;
    EXPECT_EQ(MainUI::Instance->CurrentSelIndex, 2);
    EXPECT_TRUE(MainUI::Instance->GetToggleValue("tog_ChangeToPage3"));
    WinFirstStage();
    // The same tap that was refused above now goes through: tab 1 is index 0.
    ASSERT_EQ(Run("click tog_ChangeToPage1\nwait 0.5\n"), 0) << error;
    EXPECT_EQ(MainUI::Instance->CurrentSelIndex, 0);
}

TEST_F(ScreensFixture, PagesAreOneScreenWideOnAnyScreenRatio) {
    // A tall phone (canvas narrower than 1080) and a tablet (wider): the chosen page fills the
    // screen edge to edge and its neighbours stay out of sight.
    WinFirstStage();
    engine::RenderSystem& rs = engine::RenderSystem::Install(tw.world);
    for (const engine::Vec2 screen : {engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
        SCOPED_TRACE(screen.x);
        rs.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // Tab 1 is the edge case with no left neighbour (k = 0, so k - 1 = -1), while tab 4 gives
        // k = 3 with an index on either side to look at.
        for (const char* tab : {"tog_ChangeToPage1", "tog_ChangeToPage4"}) {
            ASSERT_EQ(Run(std::string("click ") + tab + "\nwait 0.5\n"), 0) << error;
            const int k = MainUI::Instance->CurrentSelIndex;
            // Page objects are numbered like the index, from 0, not like the tabs:
            // tog_ChangeToPage4 gives k = 3 and so "Page3".
            engine::GameObject* pg = engine::GameObject::Find("Page" + std::to_string(k));
            ASSERT_NE(pg, nullptr);
            const engine::Rect r = pg->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_NEAR(r.x, 0, 1);
            EXPECT_NEAR(r.width, screen.x, 1);
            for (int n : {k - 1, k + 1}) {
                // An index outside 0 to kPageCount - 1 has no page. Find returns active objects,
                // so a neighbour that is switched off also gives null and counts as out of sight.
                engine::GameObject* other = n >= 0 && n < MainUI::kPageCount ? engine::GameObject::Find("Page" + std::to_string(n)) : nullptr;
                if (!other) continue;
                const engine::Rect o = other->GetComponent<engine::RectTransform>()->ScreenRect();
                // One pixel of rounding is allowed at either edge. On the 1080 wide screen a
                // neighbour must start at 1079 or beyond, or end at 1 or before.
                EXPECT_TRUE(o.x >= screen.x - 1 || o.x + o.width <= 1) << "Page" << n << " shows at " << o.x;
            }
        }
    }
    // Turning the screen keeps the chosen page in place without a tap.
    rs.SetScreenSize(1080, 1920);
    // The width has just gone from 1536 to 1080, so an offset still measured in the old width
    // would leave the page off the edge. The frames let the layout follow.
    tw.Step(2);
    // Page3 is the page to look at because the loop's last tap was tab 4.
    const engine::Rect r = engine::GameObject::Find("Page3")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.x, 0, 1);
}

TEST_F(ScreensFixture, AdDiamondsComeOnceAfterTheWholeAdAndCountAgainstTheDay) {
    WinFirstStage();
    // Read before any ad so that the check below is relative and does not depend on the size of
    // the daily allowance.
    const int left = PlayerShopDataCtl::Instance().GetDiamonByAdsNum();
    // The ad is closed about a second after it starts, well short of the 5.5 seconds the full
    // viewing below waits for.
    ASSERT_EQ(Run("click tog_ChangeToPage1\nwait 0.5\nclick btn_GetDiamondByAds\nwait 1\nclick btn_CloseAd\nwait 0.2\n"), 0) << error;
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), 0);  // closed early: nothing
    ASSERT_EQ(Run("click btn_GetDiamondByAds\nwait 5.5\nexpect-text txt_RewordNum ×50\n"), 0) << error;
    // Two presses in one frame collect once.
    engine::Button* collect = ButtonNamed("btn_GetReword");
    ASSERT_NE(collect, nullptr);
    // Click() is called on the button itself so that no frame passes between the presses. Paying
    // for both would give 100 diamonds instead of 50.
    collect->Click();
    collect->Click();
    tw.Step(2);
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), 50);
    // Two ads were started but the allowance drops by one: the one closed early used up nothing.
    EXPECT_EQ(PlayerShopDataCtl::Instance().GetDiamonByAdsNum(), left - 1);
    tw.Step(12);  // the window fades out
    EXPECT_FALSE(Active("RewardsWindow(Clone)"));
}

TEST_F(ScreensFixture, GoldPacksAskBeforeSpendingAndPayOnce) {
    WinFirstStage();
    // With no diamonds the purchase is refused before any question is asked: a message saying
    // there are not enough diamonds appears and the confirm window does not.
    ASSERT_EQ(Run("click tog_ChangeToPage1\nwait 0.5\nclick btn_GetGoldByDiamond1\nwait 0.1\n"
                  "expect-inactive ConfirmWindow(Clone)\nexpect-text txt_IconMode 钻石不足\n"), 0) << error;
    KnapsackCtl::Instance().ChangeDiamond(100);
    // Answering no must close the window. The script then asks again and ends with the window
    // open, so the balance check below also shows that asking alone costs nothing.
    ASSERT_EQ(Run("wait 2\nclick btn_GetGoldByDiamond1\nexpect-text txt_ConfirmCost 20\nclick btn_ConfirmNo\n"
                  "wait 0.3\nexpect-inactive ConfirmWindow(Clone)\nclick btn_GetGoldByDiamond1\n"), 0) << error;
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), 100);
    engine::Button* yes = ButtonNamed("btn_ConfirmYes");
    ASSERT_NE(yes, nullptr);
    // Both presses fall in one frame and must make one purchase: 100 - 20 = 80 diamonds and 400
    // gold. A second one would leave 60 and 800.
    yes->Click();
    yes->Click();
    tw.Step(2);
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), 80);
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 400);
    ASSERT_EQ(Run("expect-text txt_RewordNum ×400\nclick btn_GetReword\nwait 0.1\n"), 0) << error;
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 400);  // the window only showed it
}

TEST_F(ScreensFixture, ClassicChestIsFreeFirstThenCostsDiamondsAfterAsking) {
    WinFirstStage();
    PlayerShopDataCtl::Instance().DiamonBoxFreeNow();
    // Here a value above zero from GetFreeDiamondBoxCdTime means the free chest is ready, not that
    // time is left to wait. The clock moves on a second before that is checked.
    env.clock().AdvanceSeconds(1);
    ASSERT_TRUE(PlayerShopDataCtl::Instance().GetFreeDiamondBoxCdTime() > 0);
    // The free chest goes straight to btn_OpenBox with no confirm window in between. Opening it
    // uses up the free turn, so the button then shows the price.
    ASSERT_EQ(Run("click tog_ChangeToPage1\nwait 0.5\nclick btn_GetClassicBox\nwait 0.1\nclick btn_OpenBox\n"
                  "wait 0.1\nclick btn_GetReword\nwait 1.2\n"), 0) << error;
    EXPECT_FALSE(PlayerShopDataCtl::Instance().GetFreeDiamondBoxCdTime() > 0);
    EXPECT_EQ(TextOf("txt_GetClassicBoxCost"), "160");
    KnapsackCtl::Instance().ChangeDiamond(200);
    const int64_t diamonds = KnapsackCtl::Instance().GetDiamond();  // the free chest may have held some
    // The chest holds fragments of the first three heroes.
    auto fragments = [] {
        int64_t n = 0;
        // The three counts are summed so that the check holds whichever of these heroes the chest
        // gives fragments for.
        for (int id = 60001; id <= 60003; ++id) n += KnapsackCtl::Instance().GetItemNum(id);
        return n;
    };
    const int64_t fragmentsBefore = fragments();
    // The script stops at the closed chest on purpose, so the payment can be checked apart from
    // the contents.
    ASSERT_EQ(Run("click btn_GetClassicBox\nexpect-text txt_ConfirmCost 160\nclick btn_ConfirmYes\nwait 0.1\n"), 0) << error;
    // Paid before the chest opens; a bought chest is counted.
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), diamonds - 160);
    // Two chests have been taken by now and the count is 1, so the free one was left out.
    EXPECT_EQ(PlayerShopDataCtl::Instance().GetClassicBoxNum(), 1);
    ASSERT_EQ(Run("click btn_OpenBox\nwait 0.1\n"), 0) << error;
    EXPECT_GT(fragments(), fragmentsBefore);
}

TEST_F(ScreensFixture, SettingsSwitchesHoldAcrossARestart) {
    // This tab is used without WinFirstStage: the settings are open to a new player.
    ASSERT_EQ(Run("click tog_ChangeToPage5\nwait 0.5\nclick tog_Music\nwait 0.1\n"), 0) << error;
    EXPECT_FALSE(PlayerSettingsCtl::Instance().IsMusicOn());
    EXPECT_TRUE(PlayerSettingsCtl::Instance().IsSoundOn());
    EXPECT_FLOAT_EQ(net::quillfen::AudioTools::Instance().bgMusicVolume, 0);
    // The next Instance() call must find the switch off in what was saved. A switch kept only in
    // memory would come back on, as it was before the first tap.
    PlayerSettingsCtl::ResetForTests();  // what a restart reads
    EXPECT_FALSE(PlayerSettingsCtl::Instance().IsMusicOn());
    ASSERT_EQ(Run("click tog_Music\nwait 0.1\n"), 0) << error;
    EXPECT_TRUE(PlayerSettingsCtl::Instance().IsMusicOn());
    // The switch drives the volume as well as the saved setting: 0 when off, 1 when on.
    EXPECT_FLOAT_EQ(net::quillfen::AudioTools::Instance().bgMusicVolume, 1);
}

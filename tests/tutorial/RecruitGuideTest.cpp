// The recruitment guide from the shop tab to the first stage with the new hero: each touch on the
// hand moves it on; the last one starts a stage, which clears the guide under its own handler.
#include "island/GameCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideIDs.h"

using guidetest::GuideFixture;

TEST_F(GuideFixture, TheRecruitmentGuideLeadsFromTheShopToTheHeroAndOnToAStage) {
    Open([] {
        for (int id : {1, 2, 3, 101}) PlayerDataCtl::Instance().PassStage(id);
    });
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().getHeroGuide); }, 2));
    tw().Step(2);
    ASSERT_TRUE(HandOn("img_ChangeToPage1Icon"));
    TapHand();
    ASSERT_TRUE(StepUntil([&] { return HandOn("btn_GetFreeBox") || HandOn("btn_GetRealFreeBox"); }, 3));
    TapHand();
    // The chest window is the player's own to open and collect.
    ASSERT_EQ(Run("wait 0.5\nclick btn_OpenBox\nwait 2\nclick btn_GetReword\nframes 2\n"), 0) << error;
    // The hero's window opens on it with the recruit flourish.
    EXPECT_TRUE(Exists("LevelUp(Clone)"));
    ASSERT_EQ(Run("wait 0.5\n"), 0) << error;
    EXPECT_TRUE(PlayerHeroDataCtl::Instance().IsHaveHero(8010));
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::GetHero));
    ASSERT_TRUE(StepUntil([&] { return HandOn("btn_HeroInfocClose"); }, 3));
    TapHand();
    ASSERT_TRUE(StepUntil([&] { return HandOn("btn_GO"); }, 3));
    TapHand();
    ASSERT_TRUE(StepUntil([&] { return GameCtl::Instance->currentGameStep != GameStep::None; }, 10));
    tw().Step(2);
    EXPECT_FALSE(IsRunning(ctl().getHeroGuide));
    EXPECT_FALSE(Exists("GetHeroGuide"));
    EXPECT_FALSE(Exists("GuideHoleMask(Clone)"));
    EXPECT_FALSE(Exists("hand_click(Clone)"));

    // Collected once: the guide never comes back.
    Restart();
    tw().Step(3);
    EXPECT_FALSE(IsRunning(ctl().getHeroGuide));
    EXPECT_FALSE(Exists("hand_click(Clone)"));
}

TEST_F(GuideFixture, TheFreeChestGuideMakesTheChestFreeAndEndsWhenItIsCollected) {
    Open([] {
        for (int id : {1, 2, 110}) PlayerDataCtl::Instance().PassStage(id);
        PlayerDataCtl::Instance().PassGuide(GuideIDs::GetHero);
    });
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().diamondBoxGuide); }, 2));
    tw().Step(2);
    ASSERT_TRUE(HandOn("img_ChangeToPage1Icon"));
    TapHand();
    ASSERT_TRUE(StepUntil([&] { return HandOn("btn_GetClassicBox"); }, 3));
    TapHand();
    EXPECT_FALSE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::DiamondBox));
    ASSERT_EQ(Run("wait 0.5\nclick btn_OpenBox\nwait 2\nclick btn_GetReword\nwait 0.5\n"), 0) << error;
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::DiamondBox));
    EXPECT_FALSE(Exists("GuideHoleMask(Clone)"));
    EXPECT_FALSE(Exists("hand_click(Clone)"));
}

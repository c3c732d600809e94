// A player who does something else in the middle of a guide is never locked out: the hand and the
// mask step aside while their target is away and come back with it, and leaving the stage takes
// the stage's guides along.
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/GameCtl.h"
#include "player/PlayerDataCtl.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideIDs.h"
#include "ui/common/UITools.h"
#include "ui/island/MainUI.h"
#include "ui/island/StageMainUI.h"
#include "ui/island/WindowBase.h"

using guidetest::GuideFixture;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

TEST_F(GuideFixture, LeavingTheShopPageMidRecruitmentTakesTheHandAndTheMaskAwayUntilThePlayerComesBack) {
    Open([] { PassStages({1, 2, 3, 101}); });
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().getHeroGuide); }, 2));
    tw().Step(2);
    ASSERT_TRUE(HandOn("img_ChangeToPage1Icon"));
    EXPECT_TRUE(Exists("GuideHoleMask(Clone)"));
    TapHand();
    ASSERT_TRUE(StepUntil([&] { return HandOn("btn_GetFreeBox") || HandOn("btn_GetRealFreeBox"); }, 3));

    // Something else moves the menu to the stage page (a reward, a pop-up's button): the chest
    // button slides off, and the hand and the mask go with it, so the page takes touches.
    MainUI::Instance->ChangeToPage(2, true, {});
    tw().StepSeconds(0.6);
    EXPECT_FALSE(Exists("hand_click(Clone)"));
    EXPECT_FALSE(Exists("GuideHoleMask(Clone)"));
    ASSERT_EQ(Run("click tog_ChangeToPage4\nwait 0.6\nclick tog_ChangeToPage1\nwait 0.6\n"), 0) << error;
    // Back on the shop page, the guide picks up where it was.
    EXPECT_TRUE(HandOn("btn_GetFreeBox") || HandOn("btn_GetRealFreeBox"));
    EXPECT_TRUE(Exists("GuideHoleMask(Clone)"));
    // The skip in the mask's corner is always a way out, and the guide stays done.
    ASSERT_EQ(Run("click btn_GuideSkip\n"), 0) << error;
    tw().Step(2);
    EXPECT_FALSE(IsRunning(ctl().getHeroGuide));
    EXPECT_FALSE(Exists("GuideHoleMask(Clone)"));
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::GetHero));
}

TEST_F(GuideFixture, SwitchingModeHidesTheIslandHandAndTheHandComesBackWithTheMap) {
    Open();
    tw().Step(2);
    ASSERT_TRUE(HandOn("btn_GO"));
    ASSERT_EQ(Run("click btn_PuzzleMode\nframes 20\n"), 0) << error;
    EXPECT_FALSE(Exists("hand_click(Clone)"));
    // The puzzle menu takes touches: its own buttons work.
    ASSERT_EQ(Run("click btn_IslandMode\nframes 20\n"), 0) << error;
    EXPECT_TRUE(IsRunning(ctl().startStageGuide));
    EXPECT_TRUE(HandOn("btn_GO"));
}

TEST_F(GuideFixture, LeavingOrLosingTheBossFightMidGuideUnfreezesTheGameAndLeavesNoHand) {
    enum class Way { Quit, Lose };
    for (Way way : {Way::Quit, Way::Lose}) {
        SCOPED_TRACE(way == Way::Quit ? "quit" : "lose");
        Open([] { PassStages({1, 2, 3}); });
        GameCtl& game = *GameCtl::Instance;
        game.currentStageID = 101;
        game.currentGameStep = GameStep::BossFight;
        auto& bus = EventCenter::Instance();
        ctl().ShowHeroShowGuide();
        ASSERT_TRUE(IsRunning(ctl().heroShowGuide));
        // The fight's HUD, as the boss fight has it.
        WindowBase::Instance->ShowStageMainUI();
        UITools::SetShown(*StageMainUI::Instance, "con_FightBar", true);
        tw().StepSeconds(1.2);
        ASSERT_TRUE(Exists("hand_click(Clone)"));
        EXPECT_EQ(engine::World::Current().time().timeScale, 0);
        if (way == Way::Quit) {
            ASSERT_EQ(Run("click btn_Stop\nframes 2\nclick btn_QuitStage\nframes 2\n"), 0) << error;
        } else {
            bus.EventTrigger(EventKey::StageOver, ReportType::Lose);
            tw().Step(2);
        }
        EXPECT_EQ(engine::World::Current().time().timeScale, 1);
        EXPECT_FALSE(IsRunning(ctl().heroShowGuide));
        EXPECT_FALSE(Exists("hand_click(Clone)"));
        EXPECT_FALSE(Exists("HeroGuide"));
        // Not marked: the guide comes back the next time the boss of stage 101 is met.
        EXPECT_FALSE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::HeroShow));
        game.currentGameStep = GameStep::None;
        game.currentStageID = 0;
    }
}

// When guides start and end: the profile at scene start, the stage's events, arming once, never
// twice, and what a restart shows.
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/GameCtl.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "tests/tutorial/GuideFixture.h"
#include "ui/common/UIShell.h"
#include "tutorial/GuideIDs.h"
#include "tutorial/GuideLayers.h"
#include "ui/common/UITools.h"
#include "ui/island/StageMainUI.h"
#include "ui/island/WindowBase.h"

using guidetest::GuideFixture;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

TEST_F(GuideFixture, ANewPlayerIsPointedAtGoAndTheGuideEndsWithTheStageAndStaysEndedAfterARestart) {
    Open();
    tw().Step(2);
    ASSERT_TRUE(IsRunning(ctl().startStageGuide));
    EXPECT_EQ(ctl().startStageGuide->GuideID, GuideIDs::FirstStart);
    EXPECT_TRUE(HandOn("btn_GO"));
    // The hand is a pointer: the real button under it takes the press.
    ASSERT_EQ(Run("click btn_GO\nframes 2\n"), 0) << error;
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::FirstStart));
    EXPECT_FALSE(IsRunning(ctl().startStageGuide));
    tw().Step();
    EXPECT_FALSE(Exists("StartStageGuide"));

    Restart();
    tw().Step(3);
    EXPECT_FALSE(IsRunning(ctl().startStageGuide));
    EXPECT_FALSE(Exists("hand_click(Clone)"));
}

TEST_F(GuideFixture, StageOnesDragGuidePointsAtTheNextFreeBlockAndEndsWhenNoneIsLeft) {
    Open([] { PlayerDataCtl::Instance().PassGuide(GuideIDs::FirstStart); });
    ASSERT_EQ(Run("click btn_GO\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().puzzleGuide); }, 30));
    GameCtl& game = *GameCtl::Instance;
    EXPECT_TRUE(game.isOpenGuide);
    tw().Step(2);
    // The hand starts on the block and slides on to where the block belongs.
    engine::Vec2 start;
    ASSERT_TRUE(ctl().puzzleGuide->GetGuideByID<GuideStepBasse>(1)->FollowedScreenPoint(start));
    const engine::Vec3 block = engine::Camera::main()->WorldToScreenPoint(game.GetCurrentBlockPos());
    EXPECT_NEAR(start.x, block.x, 1);
    EXPECT_NEAR(start.y, block.y, 1);
    engine::Vec2 tip;
    ASSERT_TRUE(HandTip(tip));
    engine::Vec2 later;
    tw().Step(30);
    ASSERT_TRUE(HandTip(later));
    EXPECT_GT(std::abs(later.x - tip.x) + std::abs(later.y - tip.y), 5) << "the hand does not show the way";
    // Picking a block hides the hand; letting go brings it back while blocks are left.
    EventCenter::Instance().EventTrigger(EventKey::TouchSelectIsland);
    tw().Step();
    EXPECT_FALSE(Exists("hand_click(Clone)"));
    EventCenter::Instance().EventTrigger(EventKey::TouchUnSelectIsland);
    tw().Step();
    EXPECT_TRUE(Exists("hand_click(Clone)"));
    game.freeIslandBlocks.clear();
    EventCenter::Instance().EventTrigger(EventKey::TouchUnSelectIsland);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::Puzzle));
    tw().Step();
    EXPECT_FALSE(Exists("PuzzleGuide"));
}

TEST_F(GuideFixture, StageOnesDragBubbleGoesWithTheFirstBlockDownAndNothingOfTheGuideCoversAFight) {
    Open([] { PlayerDataCtl::Instance().PassGuide(GuideIDs::FirstStart); });
    ASSERT_EQ(Run("click btn_GO\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().puzzleGuide); }, 30));
    GameCtl& game = *GameCtl::Instance;
    tw().Step(2);
    ASSERT_TRUE(Exists("GuideDialog(Clone)"));
    // A refused drop teaches nothing yet: the bubble stays until a block is down.
    EventCenter::Instance().EventTrigger(EventKey::TouchUnSelectIsland);
    tw().Step();
    EXPECT_TRUE(Exists("GuideDialog(Clone)"));

    bool fought = false, handInFight = false, bubbleAfter = false;
    for (int carried = 0; carried < 12 && IsRunning(ctl().puzzleGuide); ++carried) {
        ASSERT_TRUE(StepUntil([&] { return !IsRunning(ctl().puzzleGuide) || (Exists("hand_click(Clone)") && !game.touchIsland); }, 40));
        if (!IsRunning(ctl().puzzleGuide)) break;
        tw().Step(2);
        ASSERT_TRUE(CarryHandBlockToGlow()) << "block " << carried;
        // Until the next hand: every frame of a fight is watched.
        for (int f = 0; f < 40 * 60 && IsRunning(ctl().puzzleGuide) && !(Exists("hand_click(Clone)") && game.currentGameStep == GameStep::Free); ++f) {
            // Once the block has landed (no longer coming down), its bubble is over.
            bubbleAfter = bubbleAfter || (game.currentGameStep != GameStep::IslandDown && Exists("GuideDialog(Clone)"));
            if (game.currentGameStep == GameStep::Fight) {
                fought = true;
                handInFight = handInFight || Exists("hand_click(Clone)");
            }
            tw().Step();
        }
    }
    EXPECT_TRUE(fought) << "stage 1 should bring a block fight while the guide runs";
    EXPECT_FALSE(handInFight) << "the hand pointed across a fight";
    EXPECT_FALSE(bubbleAfter) << "the drag bubble outlived the first block down";
}

namespace {
// Canvases draw by their root's order; a nested one draws inside its root's.
int DrawOrderOf(const engine::GameObject& go) {
    const engine::Canvas* root = nullptr;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<engine::Canvas>()) root = c;
    return root ? root->sortingOrder : -1;
}
}  // namespace

TEST_F(GuideFixture, ARefusalTipReadsAboveTheGuidesHandBubbleAndLayers) {
    Open([] { PlayerDataCtl::Instance().PassGuide(GuideIDs::FirstStart); });
    ASSERT_EQ(Run("click btn_GO\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().puzzleGuide) && Exists("hand_click(Clone)"); }, 30));
    WindowBase::Instance->ShowTips(std::string("要挨着你的岛放，士兵才能过去作战"));
    tw().Step(2);
    engine::GameObject* tip = engine::GameObject::Find("TipsWindow(Clone)");
    ASSERT_TRUE(tip && tip->activeInHierarchy());
    for (const char* piece : {"hand_click(Clone)", "GuideDialog(Clone)"}) {
        engine::GameObject* go = engine::GameObject::Find(piece);
        ASSERT_TRUE(go) << piece;
        EXPECT_GT(DrawOrderOf(*tip), DrawOrderOf(*go)) << piece;
    }
    // The puzzle mode's guides draw on the guide controller's own layer.
    ASSERT_TRUE(GuideLayers::Top());
    EXPECT_GT(DrawOrderOf(*tip), DrawOrderOf(*GuideLayers::Top()));
}

TEST_F(GuideFixture, FollowUpGuidesAreArmedOnceHoweverOftenThePlayerComesBack) {
    // Stage 1 won, guide 2 not yet done: every return to the map arms it, but only once.
    Open([] { PassStages({1}); });
    tw().Step(2);
    ASSERT_TRUE(IsRunning(ctl().startStageGuide));
    ctl().startStageGuide->ClearGuide();
    tw().Step();
    WindowBase::Instance->ShowTips(std::string("等一下"));  // something over the map holds the guide back
    for (int k = 0; k < 3; ++k) EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
    EXPECT_EQ(ctl().armedFollowUps(), 1);
    // The tip holds it back; once the player is on a quiet island map again the guide comes up,
    // and a late end of the reward animation (twice, even) brings no second one.
    tw().Step(2);
    EXPECT_FALSE(IsRunning(ctl().startStageGuide));
    if (Exists("btn_IslandMode")) ASSERT_EQ(Run("click btn_IslandMode\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().startStageGuide); }, 10));
    EXPECT_TRUE(HandOn("btn_GO"));
    EventCenter::Instance().EventTrigger(EventKey::GetBlockWindowBlockEndMove);
    EventCenter::Instance().EventTrigger(EventKey::GetBlockWindowBlockEndMove);
    tw().Step(3);
    EXPECT_EQ(Count("StartStageGuide"), 1);
    EXPECT_EQ(Count("hand_click(Clone)"), 1);
    EXPECT_EQ(ctl().armedFollowUps(), 0);
}

TEST_F(GuideFixture, TwoTriggersOfTheRecruitmentInOneReturnBringOneGuide) {
    Open([] { PassStages({1, 2, 3, 101}); });
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().getHeroGuide); }, 2));
    // The reward of stage 105 and the return's follow-up both ask for it while it runs.
    EventCenter::Instance().EventTrigger(EventKey::GetNewBlock, 105);
    EventCenter::Instance().EventTrigger(EventKey::GetBlockWindowBlockEndMove);
    ctl().ShowGetHeroGuide();
    tw().Step(3);
    EXPECT_EQ(Count("GetHeroGuide"), 1);
    // A window over the hero tab holds the hand back rather than let it point (and hold a hole)
    // under it; once it closes the guide shows. The return opens the stage's chest only once its
    // flight is over, so a confirmation stands in for whatever window is up.
    UIShell* shell = UIShell::Instance.get();
    ASSERT_TRUE(shell);
    if (!shell->TopWindow()) {
        ASSERT_NE(WindowBase::Instance.get(), nullptr);
        KnapsackCtl::Instance().ChangeDiamond(10);
        WindowBase::Instance->AskDiamondSpend(10, "钻石宝箱", engine::Action{});
        tw().Step(3);
    }
    ASSERT_NE(shell->TopWindow(), nullptr);
    EXPECT_EQ(Count("hand_click(Clone)"), 0);
    UIShell::Close(*shell->TopWindow(), true);
    tw().Step(20);
    EXPECT_EQ(Count("GuideHoleMask(Clone)"), 1);
    EXPECT_EQ(Count("hand_click(Clone)"), 1);
}

TEST_F(GuideFixture, TheDeathCountOfStage101IsArmedOnceAndDisarmedWhenTheStageEnds) {
    Open([] { PassStages({1, 2, 3}); });
    GameCtl& game = *GameCtl::Instance;
    game.currentStageID = 101;
    game.currentGameStep = GameStep::BossFight;
    auto& bus = EventCenter::Instance();
    // A retry arms nothing twice: the second death still starts the guide, not the first.
    bus.EventTrigger(EventKey::BegainBossFight);
    bus.EventTrigger(EventKey::BegainBossFight);
    bus.EventTrigger(EventKey::ArmyDie, 1);
    EXPECT_FALSE(IsRunning(ctl().heroShowGuide));
    // The fight ends before the second death: the next stage's deaths start nothing.
    bus.EventTrigger(EventKey::StageOver, ReportType::Win);
    EXPECT_FALSE(ctl().isDieCountArmed());
    bus.EventTrigger(EventKey::ArmyDie, 2);
    EXPECT_FALSE(IsRunning(ctl().heroShowGuide));

    // A new boss fight of the same stage: the count starts afresh.
    game.currentStageID = 101;
    game.currentGameStep = GameStep::BossFight;
    bus.EventTrigger(EventKey::BegainBossFight);
    bus.EventTrigger(EventKey::ArmyDie, 3);
    bus.EventTrigger(EventKey::ArmyDie, 4);
    ASSERT_TRUE(IsRunning(ctl().heroShowGuide));
    engine::Ref<GuideBase> first = ctl().heroShowGuide;
    bus.EventTrigger(EventKey::ArmyDie, 5);
    EXPECT_EQ(ctl().heroShowGuide.get(), first.get());
    EXPECT_EQ(Count("HeroGuide"), 1);
    game.currentGameStep = GameStep::None;
    game.currentStageID = 0;
}

TEST_F(GuideFixture, TheHeroShowGuideFreezesTheFightLendsHero8010OnlyWhenNotOwnedAndGoesWithTheSkill) {
    struct Case {
        bool owned;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.owned ? "owned" : "not owned");
        Open([&] {
            PassStages({1, 2, 3});
            if (c.owned) PlayerHeroDataCtl::Instance().AcquireHero(8010);
        });
        WindowBase::Instance->ShowStageMainUI();
        // As in a boss fight: the skill buttons sit in the fight bar.
        UITools::SetShown(*StageMainUI::Instance, "con_FightBar", true);
        tw().Step(2);
        ctl().ShowHeroShowGuide();
        EXPECT_EQ(engine::World::Current().time().timeScale, 0);
        tw().StepSeconds(1.2);
        ASSERT_TRUE(IsRunning(ctl().heroShowGuide));
        EXPECT_TRUE(HandOn("btn_HeroSkill(Clone)"));
        EXPECT_EQ(PlayerHeroDataCtl::Instance().IsHaveHero(8010), c.owned);
        EventCenter::Instance().EventTrigger(EventKey::ReleaseHeroSkill, 8010);
        EXPECT_EQ(engine::World::Current().time().timeScale, 1);
        EXPECT_FALSE(IsRunning(ctl().heroShowGuide));
        EXPECT_FALSE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::HeroShow));
        tw().Step();
        EXPECT_FALSE(Exists("HeroGuide"));
    }
}

TEST_F(GuideFixture, AGuideWhoseTargetIsNotOnScreenSkipsItselfUnmarked) {
    Open([] { PassStages({1, 2}); });
    // No lose report is up: the lose guide has nothing to point at.
    ctl().ShowHeroUpdateGuide();
    tw().Step();
    EXPECT_FALSE(IsRunning(ctl().updateHeroGuide));
    EXPECT_FALSE(Exists("UpdateHeroGuide"));
    EXPECT_FALSE(Exists("GuideHoleMask(Clone)"));
    EXPECT_FALSE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::UpdateHero));
    // The map still takes touches.
    ASSERT_EQ(Run("click btn_GO\n"), 0) << error;
}

TEST_F(GuideFixture, TheLoseGuideWaitsForTheReportAndItsHandLeadsToTheHeroPage) {
    Open([] {
        PassStages({1, 2});
        PlayerHeroDataCtl::Instance().AcquireHero(8010);
    });
    ASSERT_EQ(Run("click btn_GO\nwait 2\n"), 0) << error;
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);
    EXPECT_TRUE(ctl().isHeroUpdatePending());
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().updateHeroGuide); }, 10));
    tw().Step(2);
    EXPECT_TRUE(HandOn("btn_ReportLoseItem1"));
    EXPECT_TRUE(Exists("GuideHoleMask(Clone)"));
    TapHand();
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::UpdateHero));
    EXPECT_TRUE(PlayerDataCtl::Instance().IsFirstHaveHeroLose());
    tw().Step();
    EXPECT_FALSE(Exists("GuideHoleMask(Clone)"));
}

// At most one guide at a time. A second map guide waits for the first to end and then shows on
// the quiet map; a stage's guide takes the screen from a map guide, which comes back afterwards.
TEST_F(GuideFixture, AtMostOneGuideShowsAtATimeAndTheOthersWaitTheirTurn) {
    // A profile that is owed both the first GO and the recruitment (stage 101 won elsewhere).
    Open([] {
        PassStages({101});
        PlayerHeroDataCtl::Instance().AcquireHero(8010);
        PlayerHeroDataCtl::Instance().SetBattleHeroDataItem(8010);
    });
    tw().Step(5);
    ASSERT_TRUE(IsRunning(ctl().startStageGuide));
    EXPECT_FALSE(IsRunning(ctl().getHeroGuide));
    EXPECT_EQ(ctl().RunningGuide(), ctl().startStageGuide.get());
    EXPECT_EQ(ctl().waitingGuides(), 1u);
    EXPECT_EQ(Count("hand_click(Clone)"), 1);

    // The puzzle stage's guide takes over; the GO guide steps aside unmarked and waits first.
    ASSERT_EQ(Run("click btn_PuzzleMode\nframes 30\nclick btn_StartStage\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().vorlakStageGuide); }, 30));
    EXPECT_FALSE(IsRunning(ctl().startStageGuide));
    EXPECT_FALSE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::FirstStart));
    EXPECT_EQ(ctl().waitingGuides(), 2u);
    EXPECT_EQ(Count("hand_click(Clone)"), 1);

    // Back on the island map: the GO guide first, the recruitment once it has ended.
    ASSERT_EQ(Run("click btn_PauseGame\nframes 10\nclick btn_QuitStage\nframes 20\nclick btn_IslandMode\nframes 20\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().startStageGuide); }, 5))
        << "running " << (ctl().RunningGuide() ? ctl().RunningGuide()->gameObject().name() : "none") << " waiting "
        << ctl().waitingGuides() << " main " << (WindowBase::Instance->Tran_MainUI->activeInHierarchy()) << " mask "
        << bool(WindowBase::Instance->maskObj);
    EXPECT_FALSE(IsRunning(ctl().getHeroGuide));
    EXPECT_TRUE(HandOn("btn_GO"));
    ctl().startStageGuide->Finish();
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().getHeroGuide); }, 5));
    EXPECT_EQ(ctl().waitingGuides(), 0u);
    EXPECT_EQ(Count("hand_click(Clone)"), 1);
}

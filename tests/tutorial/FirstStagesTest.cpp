// A new player is led through the first island stage and the first puzzle stage, touching only
// what the guide points at, through the same pointer input as a finger.
#include <cmath>

#include "engine/platform/PlatformEvent.h"
#include "engine/render/Camera.h"
#include "island/GameCtl.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakGameCtl.h"
#include "tutorial/VorlakStageGuide.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideIDs.h"

using guidetest::GuideFixture;

TEST_F(GuideFixture, ANewPlayerIsLedThroughTheFirstIslandStageByTheHandAlone) {
    Open();
    tw().Step(2);
    ASSERT_TRUE(IsRunning(ctl().startStageGuide));
    ASSERT_TRUE(HandOn("btn_GO"));
    TapHand();
    GameCtl& game = *GameCtl::Instance;
    ASSERT_TRUE(StepUntil([&] { return IsRunning(ctl().puzzleGuide); }, 30)) << "no block guide in stage 1";
    EXPECT_EQ(game.currentStageID, 1);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::FirstStart));

    int carried = 0;
    while (IsRunning(ctl().puzzleGuide) && carried < 12) {
        ASSERT_TRUE(StepUntil([&] { return !IsRunning(ctl().puzzleGuide) || (Exists("hand_click(Clone)") && !game.touchIsland &&
                                                                   (game.currentGameStep == GameStep::Free || game.currentGameStep == GameStep::Fight)); }, 30))
            << "the hand did not come back after block " << carried << " (step " << static_cast<int>(game.currentGameStep) << ")";
        if (!IsRunning(ctl().puzzleGuide)) break;
        tw().Step(2);
        ASSERT_TRUE(CarryHandBlockToGlow()) << "block " << carried << " never lit up where it belongs";
        ++carried;
    }
    EXPECT_GT(carried, 0);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassGuide(GuideIDs::Puzzle));
    // Every block is where it belongs; the rest of the stage plays itself.
    EXPECT_TRUE(game.freeIslandBlocks.empty());
    tw().Step();
    EXPECT_FALSE(Exists("hand_click(Clone)"));
    EXPECT_FALSE(Exists("GuideDialog(Clone)"));

    // The player quits mid-stage and comes back: stage 1 again, and no finished guide shows.
    Restart();
    tw().Step(3);
    EXPECT_FALSE(Exists("hand_click(Clone)"));
    ASSERT_EQ(Run("click btn_GO\n"), 0) << error;
    GameCtl& again = *GameCtl::Instance;
    ASSERT_TRUE(StepUntil([&] { return again.currentGameStep == GameStep::Free; }, 30));
    tw().StepSeconds(1);
    EXPECT_FALSE(IsRunning(ctl().puzzleGuide));
    EXPECT_FALSE(Exists("hand_click(Clone)"));
}

namespace {
using Kind = engine::PlatformEvent::Kind;
void Push(Kind k, engine::Vec2 p) {
    if (auto* in = engine::InputSystem::Current()) in->Push(engine::PlatformEvent::Pointer(k, 0, p.x, p.y));
}
VorlakStageGuideStep* PuzzleStep() {
    GuideCtl* c = GuideCtl::Instance.get();
    return c && IsRunning(c->vorlakStageGuide) ? c->vorlakStageGuide->GetGuideByID<VorlakStageGuideStep>(1) : nullptr;
}
}  // namespace

TEST_F(GuideFixture, ANewPlayerIsLedThroughTheFirstPuzzleStageByTheHandAlone) {
    // The puzzle mode fights with heroes: the profile has the first one, nothing else.
    Open([] {
        PlayerHeroDataCtl::Instance().AcquireHero(8010);
        PlayerHeroDataCtl::Instance().SetBattleHeroDataItem(8010);
    });
    tw().Step(2);
    // The player picks the other mode; the island's GO guide steps aside and the puzzle's takes over.
    ASSERT_EQ(Run("click btn_PuzzleMode\nframes 30\nclick btn_StartStage\n"), 0) << error;
    ASSERT_TRUE(StepUntil([&] { return PuzzleStep() != nullptr; }, 30))
        << "no guide in the first puzzle stage: step " << (VorlakGameCtl::Instance ? static_cast<int>(VorlakGameCtl::Instance->currentStep) : -1)
        << " ready " << VorlakStageGuide::StageIsReady() << " curtain " << Exists("StageLoading(Clone)") << " block1 " << Exists("btn_RotateBlock1")
        << " passed " << PlayerDataCtl::Instance().IsPassGuide(GuideIDs::VorlakStage);
    EXPECT_EQ(Count("hand_click(Clone)"), 1);
    VorlakGameCtl& game = *VorlakGameCtl::Instance;
    engine::Camera* cam = VorlakCameraCtl::Instance->PuzzleCamera();
    ASSERT_NE(cam, nullptr);

    // Drag: press on the block the hand starts from, carry it to where the hand slides, and let
    // go there; the spot the hand shows must take the block.
    auto carry = [&] {
        VorlakStageGuideStep* step = PuzzleStep();
        ASSERT_NE(step, nullptr);
        ASSERT_NE(step->followed(), nullptr);
        auto* rt = step->followed()->GetComponent<engine::RectTransform>();
        engine::Vec2 at = rt->ScreenCenter();
        const engine::Vec3 goal = cam->WorldToScreenPoint(step->slideTarget());
        Push(Kind::PointerDown, at);
        tw().Step();
        bool fits = false;
        for (int frame = 0; frame < 400 && !fits; ++frame) {
            // The eye follows the cells the block would take (they light up under it) and brings
            // them onto the spot the hand showed; before the block is over the board, the block.
            VorlakBlockCotroller* held = game.currentSelBlock.get();
            engine::Vec2 from = at;
            const engine::Vec2 to{goal.x, goal.y};
            if (held) {
                const auto test = game.TestDrop(*held);
                if (!test.items.empty()) {
                    engine::Vec3 c;
                    for (const auto& item : test.items) c += item->transform().position();
                    c = c / static_cast<float>(test.items.size());
                    if (test.valid && !test.overNothing && (c - step->slideTarget()).SqrLength() < 0.25f) {
                        fits = true;
                        break;
                    }
                    const engine::Vec3 cs = cam->WorldToScreenPoint(c);
                    from = {cs.x, cs.y};
                } else {
                    const engine::Vec3 bs = cam->WorldToScreenPoint(held->BlocksCenter());
                    from = {bs.x, bs.y};
                }
            }
            engine::Vec2 d{to.x - from.x, to.y - from.y};
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            if (len > 6) d = {d.x * 6 / len, d.y * 6 / len};
            at = {at.x + d.x, at.y + d.y};
            Push(Kind::PointerMove, at);
            tw().Step();
        }
        Push(Kind::PointerUp, at);
        tw().Step(30);
        ASSERT_TRUE(fits) << "the block does not fit where the hand showed";
    };

    ASSERT_EQ(PuzzleStep()->phase(), VorlakStageGuideStep::Phase::Drag);
    carry();
    ASSERT_TRUE(StepUntil([&] { return PuzzleStep() && PuzzleStep()->phase() != VorlakStageGuideStep::Phase::Drag; }, 5));
    if (PuzzleStep()->phase() == VorlakStageGuideStep::Phase::Rotate) {
        TapHand();
        tw().Step(10);
    }
    ASSERT_TRUE(StepUntil([&] { return PuzzleStep() && PuzzleStep()->phase() != VorlakStageGuideStep::Phase::Rotate; }, 5));
    if (PuzzleStep()->phase() == VorlakStageGuideStep::Phase::DragAgain) carry();
    ASSERT_TRUE(StepUntil([&] { return PuzzleStep() && PuzzleStep()->phase() == VorlakStageGuideStep::Phase::Fight; }, 5));
    EXPECT_TRUE(HandOn("btn_StartFight"));
    TapHand();
    // A board not yet full asks once more; the hand is on the yes.
    if (Exists("PhoneWindowContainer") && Count("btn_StartFight") > 1) {
        tw().Step(3);
        TapHand();
    }
    ASSERT_TRUE(StepUntil([&] { return PlayerDataCtl::Instance().IsPassGuide(GuideIDs::VorlakStage); }, 5));
    EXPECT_TRUE(game.currentStep == VorlakGameStpe::Fight || game.currentStep == VorlakGameStpe::FightWin ||
                game.currentStep == VorlakGameStpe::FightLose);
    tw().Step();
    EXPECT_FALSE(Exists("hand_click(Clone)"));

    // After a restart the next puzzle stage is the player's own.
    Restart();
    tw().Step(3);
    ASSERT_EQ(Run("click btn_PuzzleMode\nframes 30\nclick btn_StartStage\n"), 0) << error;
    ASSERT_TRUE(StepUntil([] { return VorlakStageGuide::StageIsReady(); }, 30));
    tw().StepSeconds(1);
    EXPECT_EQ(PuzzleStep(), nullptr);
    EXPECT_FALSE(Exists("hand_click(Clone)"));
}

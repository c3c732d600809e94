// The island stage played through the pointer as a player plays it: loading, the fly-in,
// dragging, wrong drops, landings, the merge, the boss challenge and the result.
#include "tests/island/StageFlowFixture.h"

#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "framework/timer/CountdownTools.h"
#include "island/BossIsland.h"
#include "island/IslandItem.h"
#include "player/StageMgr.h"

namespace {

using qftest::StageFlowTest;
using engine::Vec3;

TEST_F(StageFlowTest, StageOneIsPlayedToAWinThroughThePointer) {
    WaitForPlacing();
    EXPECT_EQ(game->currentStageID, 1);
    ASSERT_EQ(game->islandBlocks.size(), 2u);
    // The weighted middle of the target and the player's island is the world origin.
    EXPECT_TRUE(engine::NearlyEqual(StageSceneCtl::WeightedCenter({game->targetIsland->controller.get(), game->GetPlayerIslandController()}),
                                    Vec3::Zero(), 1e-3f));
    PlaceAllBlocks();
    EXPECT_EQ(events.Count("AddANewBlockSuccess:0"), 2);  // enemy blocks announce no island
    StepUntil([&] { return events.Count("StageOver:1") > 0; }, 60 * 60);
    EXPECT_EQ(game->currentGameStep, GameStep::Result);
    EXPECT_EQ(events.Count("ComposeIsland"), 1);
    EXPECT_EQ(events.Count("StartChallangeBoss"), 1);
    EXPECT_EQ(events.Count("BegainBossFight"), 1);
    // The merged island holds every target cell.
    const IntGrid& merged = game->GetPlayerIslandController()->GetIslandData();
    EXPECT_EQ(IslandGrid::Cells(merged).size(), IslandGrid::Cells(StageMgr::Instance().GetStageMap(1)->MapData).size());
    // Nothing ends the stage twice.
    tw.StepSeconds(5);
    EXPECT_EQ(events.Count("StageOver:1") + events.Count("StageOver:2"), 1);
}

TEST_F(StageFlowTest, AWrongDropFliesBackAndChangesNothing) {
    WaitForPlacing();
    auto block = game->islandBlocks.front();
    const Vec3 rest = block->initPos;
    const IntGrid target = game->targetIsland->controller->GetIslandData();
    DragBlock(*block, 0, 3);  // half off the target
    EXPECT_EQ(game->currentGameStep, GameStep::IslandDown);
    tw.StepSeconds(0.6);
    EXPECT_EQ(game->currentGameStep, GameStep::Free);
    EXPECT_FALSE(game->touchIsland);
    EXPECT_TRUE(engine::NearlyEqual(block->controller->transform().position(), rest, 1e-3f));
    EXPECT_FLOAT_EQ(block->controller->transform().localScale().x, 0.5f);
    EXPECT_EQ(game->targetIsland->controller->GetIslandData(), target);
    EXPECT_TRUE(game->composeIslands.empty());
    EXPECT_EQ(events.Count("TouchUnSelectIsland"), 1);
}

TEST_F(StageFlowTest, ATapWithoutMovingIsCheckedLikeADrag) {
    WaitForPlacing();
    auto block = game->islandBlocks.front();
    const engine::Vec2 at = ScreenOf(block->controller->IslandCenter());
    Push(engine::PlatformEvent::Kind::PointerDown, at);
    Push(engine::PlatformEvent::Kind::PointerUp, at);  // the same frame: the input spreads it over two
    tw.Step(3);
    // The lifted block hangs ahead of the finger, away from its solution place: it goes back.
    EXPECT_TRUE(game->composeIslands.empty());
    tw.StepSeconds(0.6);
    EXPECT_EQ(game->currentGameStep, GameStep::Free);
    EXPECT_TRUE(engine::NearlyEqual(block->controller->transform().position(), block->initPos, 1e-3f));
}

TEST_F(StageFlowTest, OnePointerAtATimeAndNoLiftDuringTheFlyIn) {
    bool balanced = false;
    engine::Trackable probe;
    net::quillfen::EventCenter::Instance().AddListener(net::quillfen::EventKey::BalanceStop,
                                                       engine::Action::Bind(&probe, "balance", [&] { balanced = true; }));
    StepUntil([&] { return balanced; });
    tw.Step(10);
    // Flying in: a press on a block lifts nothing.
    auto block = game->islandBlocks.front();
    game->TouchDown(block->controller.get());
    EXPECT_FALSE(game->touchIsland);
    WaitForPlacing();
    const engine::Vec2 first = ScreenOf(block->controller->IslandCenter());
    const engine::Vec2 second = ScreenOf(game->islandBlocks.back()->controller->IslandCenter());
    Push(engine::PlatformEvent::Kind::PointerDown, first, 1);
    tw.Step(2);
    ASSERT_EQ(game->touchIsland, block);
    const Vec3 held = block->controller->transform().position();
    // A second finger neither lifts the other block nor moves this one.
    Push(engine::PlatformEvent::Kind::PointerDown, second, 2);
    tw.Step(2);
    Push(engine::PlatformEvent::Kind::PointerMove, {second.x + 40, second.y}, 2);
    tw.Step(2);
    EXPECT_EQ(game->touchIsland, block);
    EXPECT_NEAR(block->controller->transform().position().x, held.x, 1e-4f);
    EXPECT_NEAR(block->controller->transform().position().z, held.z, 1e-4f);
    Push(engine::PlatformEvent::Kind::PointerUp, second, 2);
    Push(engine::PlatformEvent::Kind::PointerUp, first, 1);
    tw.Step(2);
    EXPECT_EQ(game->currentGameStep, GameStep::IslandDown);
}

TEST_F(StageFlowTest, TheHeldBlockFollowsTheFingerAndShowsWhereItWouldLand) {
    WaitForPlacing();
    auto block = game->islandBlocks.front();
    IslandController* c = block->controller.get();
    const engine::Vec2 at = ScreenOf(c->IslandCenter());
    Push(engine::PlatformEvent::Kind::PointerDown, at);
    tw.Step(12);
    // Lifted above the sea and ahead of the finger (toward the top of the screen).
    EXPECT_NEAR(c->transform().position().y, game->heldHeight, 1e-3f);
    EXPECT_LT(ScreenOf(c->IslandCenter()).y, at.y);
    const Vec3 before = c->transform().position();
    const auto p0 = DragRules::OnPlane(camera->ScreenPointToRay(at), game->heldHeight);
    const engine::Vec2 to{at.x + 30, at.y - 50};
    const auto p1 = DragRules::OnPlane(camera->ScreenPointToRay(to), game->heldHeight);
    Push(engine::PlatformEvent::Kind::PointerMove, to);
    tw.Step(2);
    EXPECT_TRUE(engine::NearlyEqual(c->transform().position() - before, *p1 - *p0, 1e-3f));
    // Markers: one per block cell, allowed or not.
    IslandController* markers = game->touchPosIsland ? game->touchPosIsland->controller.get() : nullptr;
    ASSERT_NE(markers, nullptr);
    int shown = 0;
    for (IslandItem* item : markers->LiveItems())
        if (item->IslandPos && item->IslandPos->activeSelf()) ++shown;
    EXPECT_EQ(shown, IslandGrid::CellCount(block->controller->GetIslandData()));
    Push(engine::PlatformEvent::Kind::PointerUp, to);
    tw.StepSeconds(1);
}

TEST_F(StageFlowTest, TheBossTimeOutLosesOnceAndNothingFollows) {
    WaitForPlacing();
    PlaceAllBlocks();
    StepUntil([&] { return events.Count("BegainBossFight") > 0 || events.Count("StageOver:1") > 0; }, 60 * 60);
    if (events.Count("StageOver:1") > 0) GTEST_SKIP() << "the boss island of stage 1 carries no units yet";
    ASSERT_TRUE(net::quillfen::CountdownTools::Instance().isRunning());
    // Nobody fights: freeze the units by taking them out of the war zone, then let the clock run.
    for (auto* u : FightMgr::Instance().LiveSoldiers()) u->isInWarZone = false;
    for (auto* u : FightMgr::Instance().LiveMonsters()) u->isInWarZone = false;
    StepUntil([&] { return events.Count("StageOver:2") > 0; }, 60 * 200);
    EXPECT_EQ(game->currentGameStep, GameStep::Result);
    EXPECT_FALSE(net::quillfen::CountdownTools::Instance().isRunning());
    tw.StepSeconds(3);
    EXPECT_EQ(events.Count("StageOver:1") + events.Count("StageOver:2"), 1);
}

TEST_F(StageFlowTest, AfterTheLastStageNothingStarts) {
    for (const auto& item : StageMgr::Instance().GetAllLevelplanItems()) PlayerDataCtl::Instance().PassStage(item.id);
    ASSERT_TRUE(PlayerDataCtl::Instance().IsCampaignComplete());
    EXPECT_FALSE(game->StartStage());
    EXPECT_FALSE(game->StartStage(99999));
}

}  // namespace

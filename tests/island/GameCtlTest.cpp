// The island stage played through the pointer as a player plays it: loading, the fly-in,
// dragging, wrong drops, landings, the merge, the boss challenge and the result.
#include "tests/island/StageFlowFixture.h"

#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "framework/timer/CountdownTools.h"
#include "island/BossIsland.h"
#include "island/IslandItem.h"
#include "island/IslandShadow.h"
#include "island/IslandStageView.h"
#include "player/PlayerHeroDataCtl.h"
#include "config/stage/StageMgr.h"

namespace {

using qftest::StageFlowTest;
using engine::Vec3;

// Stage 1, the first stage of chapter 1 and the campaign's last stage, each played to a win:
// every block dragged to its place, the guards fought, the boss island beaten.
TEST_F(StageFlowTest, StagesArePlayedToAWinThroughThePointer) {
    const auto& plan = StageMgr::Instance().GetAllLevelplanItems();
    int chapterOne = 0;
    for (const auto& item : plan)
        if (item.Chapter == 1 && !chapterOne) chapterOne = item.id;
    ASSERT_GT(chapterOne, 0);
    for (int id : {1, chapterOne, plan.back().id}) {
        SCOPED_TRACE("stage " + std::to_string(id));
        events.seen.clear();
        if (id == plan.back().id) {
            // A player who got this far has a line-up of levelled heroes for the boss fight.
            auto& roster = PlayerHeroDataCtl::Instance();
            for (int hero : {8010, 8020, 8030, 8040, 8050}) {
                if (!roster.IsHaveHero(hero)) roster.AcquireHero(hero);
                roster.SetBattleHeroDataItem(hero);
                for (int k = 0; k < 30; ++k) roster.HeroLevelUp(hero);
            }
        }
        if (id != 1) {
            ASSERT_TRUE(game->StartStage(id));
        }
        WaitForPlacing();
        EXPECT_EQ(game->currentStageID, id);
        // The weighted middle of the target and the player's island is the world origin.
        EXPECT_TRUE(engine::NearlyEqual(
            StageSceneCtl::WeightedCenter({game->targetIsland->controller.get(), game->GetPlayerIslandController()}), Vec3::Zero(), 1e-3f));
        const size_t blocks = game->islandBlocks.size();
        PlaceAllBlocks();
        PlayToResult();
        EXPECT_EQ(events.Count("StageOver:1"), 1) << "the stage was lost";
        EXPECT_EQ(game->currentGameStep, GameStep::Result);
        EXPECT_EQ(events.Count("AddANewBlockSuccess:0") + events.Count("FightingWin:0"), static_cast<int>(blocks) - [&] {
            int resources = 0;
            for (const auto& s : events.seen) resources += s.rfind("AddANewBlockSuccess:", 0) == 0 && s != "AddANewBlockSuccess:0";
            return resources;
        }());
        EXPECT_EQ(events.Count("ComposeIsland"), 1);
        EXPECT_EQ(events.Count("BegainBossFight"), 1);
        // The merged island holds every target cell.
        const IntGrid& merged = game->GetPlayerIslandController()->GetIslandData();
        EXPECT_EQ(IslandGrid::Cells(merged).size(), IslandGrid::Cells(StageMgr::Instance().GetStageMap(id)->MapData).size());
        // Nothing ends the stage twice.
        tw.StepSeconds(5);
        EXPECT_EQ(events.Count("StageOver:1") + events.Count("StageOver:2"), 1);
    }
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

// A slow frame (a loaded phone, a browser tab) brings the press with the first moves, and later
// the last moves with the release: the block is still lifted where the finger went down, follows
// it, and lands where it let go.
TEST_F(StageFlowTest, ADragThatSlowFramesBringInLumpsStillLands) {
    WaitForPlacing();
    auto block = game->islandBlocks.front();
    IslandController* c = block->controller.get();
    const engine::Vec2 at = ScreenOf(c->IslandCenter());
    const engine::Vec2 aside{at.x + 150, at.y - 150};  // off the block
    const auto from = DragRules::OnPlane(camera->ScreenPointToRay(at), game->heldHeight);
    const auto to = DragRules::OnPlane(camera->ScreenPointToRay(aside), game->heldHeight);
    ASSERT_TRUE(from && to);
    const Vec3 rest = c->transform().position();
    Push(engine::PlatformEvent::Kind::PointerDown, at);
    Push(engine::PlatformEvent::Kind::PointerMove, (at + aside) * 0.5f);
    Push(engine::PlatformEvent::Kind::PointerMove, aside);
    tw.Step();
    ASSERT_EQ(game->touchIsland, block) << "the press was taken where the frame's moves ended";
    const Vec3 held = c->transform().position();
    const Vec3 want = rest + Vec3{-game->touchLiftAhead, 0, -game->touchLiftAhead} + (*to - *from);
    EXPECT_NEAR(held.x, want.x, 0.05f);
    EXPECT_NEAR(held.z, want.z, 0.05f);

    tw.StepSeconds(0.8);  // the camera pans to its placing view
    IslandController* p = game->GetPlayerIslandController();
    const Vec3 delta = p->transform().position() - c->transform().position();
    const auto now = DragRules::OnPlane(camera->ScreenPointToRay(aside), game->heldHeight);
    ASSERT_TRUE(now);
    const engine::Vec2 end = ScreenOf(*now + Vec3{delta.x, 0, delta.z});
    for (int k = 1; k <= 6; ++k) Push(engine::PlatformEvent::Kind::PointerMove, aside + (end - aside) * (k / 6.0f));
    Push(engine::PlatformEvent::Kind::PointerUp, end);
    tw.Step();
    EXPECT_EQ(game->currentGameStep, GameStep::IslandDown);
    ASSERT_EQ(game->composeIslands.size(), 1u) << "the block did not land where the finger let go";
    EXPECT_EQ(game->composeIslands.front().island, block);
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
    // Its shadow lies on the sea right under it, one square per cell, and goes with the drop.
    IslandShadow* shadow = game->HeldShadow();
    ASSERT_NE(shadow, nullptr);
    tw.Step();
    const Vec3 s = shadow->transform().position(), b = c->transform().position();
    EXPECT_NEAR(s.x, b.x, 1e-3f);
    EXPECT_NEAR(s.z, b.z, 1e-3f);
    EXPECT_LT(s.y, b.y - 1.0f);
    EXPECT_EQ(static_cast<int>(shadow->transform().children().size()), IslandGrid::CellCount(c->GetIslandData()));
    Push(engine::PlatformEvent::Kind::PointerUp, to);
    tw.Step(2);
    EXPECT_EQ(game->HeldShadow(), nullptr);
    EXPECT_EQ(tw.world.Find("HeldBlockShadow"), nullptr);
    tw.StepSeconds(1);
}

TEST_F(StageFlowTest, TheBossTimeOutLosesOnceAndNothingFollows) {
    WaitForPlacing();
    PlaceAllBlocks();
    StepUntil([&] { return events.Count("BegainBossFight") > 0 || events.Count("StageOver:1") > 0; }, 60 * 60);
    ASSERT_EQ(events.Count("StageOver:1"), 0) << "stage 1's boss island carries units; it cannot be won before the fight";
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

// The recruit energy belongs to the stage, not to the HUD: it starts at the setting when the boss
// fight begins, grows while the fight runs, pays only what it has, and goes with the stage.
TEST_F(StageFlowTest, TheRecruitEnergyIsTheStagesAndEndsWithIt) {
    const GameSetting& g = GameSettingTools::Instance().gameSetting();
    ASSERT_GT(g.BossFightRecoveryStep, 0);
    ASSERT_LT(g.BossFightInitEnergy + 1, g.BossFightMaxPower);
    const IslandStageView view = IslandStageView::Current();
    WaitForPlacing();
    EXPECT_FALSE(view.energyRunning());
    EXPECT_FALSE(view.SpendEnergy(1));
    PlaceAllBlocks();
    StepUntil([&] { return game->currentGameStep == GameStep::BossFight; }, 60 * 60);
    ASSERT_TRUE(view.energyRunning());
    EXPECT_FLOAT_EQ(view.energy(), g.BossFightInitEnergy);
    for (auto* u : FightMgr::Instance().LiveSoldiers()) u->isInWarZone = false;
    for (auto* u : FightMgr::Instance().LiveMonsters()) u->isInWarZone = false;
    tw.StepSeconds(g.BossFightRecoveryStep + 0.1f);
    EXPECT_FLOAT_EQ(view.energy(), g.BossFightInitEnergy + 1);
    EXPECT_GT(view.energyFill(), 0);
    const int all = static_cast<int>(view.energy());
    EXPECT_FALSE(view.SpendEnergy(all + 1));
    EXPECT_FLOAT_EQ(view.energy(), static_cast<float>(all));
    EXPECT_TRUE(view.SpendEnergy(all));
    EXPECT_FLOAT_EQ(view.energy(), 0);
    game->ClearStage();
    EXPECT_FALSE(view.energyRunning());
    EXPECT_FLOAT_EQ(view.energyFill(), 0);
}

// A landed enemy block always leads somewhere: without guards (entries that gave no unit) it is
// won at once, and with nobody on the player's side able to fight its guards the stage is lost.
TEST_F(StageFlowTest, AnEnemyBlockNeverLeavesTheStageHanging) {
    struct Case {
        const char* name;
        bool killGuards, killArmy;
        const char* expect;
    };
    for (const Case& c : {Case{"no guards", true, false, "FightingWin"}, Case{"nobody can fight", false, true, "StageOver:2"}}) {
        SCOPED_TRACE(c.name);
        events.seen.clear();
        ASSERT_TRUE(game->StartStage(1));
        WaitForPlacing();
        std::shared_ptr<IslandData> block;
        for (const auto& b : game->islandBlocks)
            if (b->type == IslandType::Enemy && !block) block = b;
        ASSERT_TRUE(block);
        if (c.killGuards)
            for (auto* u : block->controller->Units())
                if (!u->isSoldier) engine::Object::Destroy(&u->gameObject());
        if (c.killArmy) {
            ASSERT_FALSE(FightMgr::Instance().LiveSoldiers().empty());
            for (auto* u : FightMgr::Instance().LiveSoldiers()) u->isCanAttack = false;
        }
        tw.Step(2);
        DragBlock(*block, 0, 0);
        tw.StepSeconds(3);
        const std::string want = std::string(c.expect) == "FightingWin" ? "FightingWin:" + std::to_string(block->id) : c.expect;
        EXPECT_EQ(events.Count(want), 1);
        if (c.killGuards) {
            EXPECT_NE(game->currentGameStep, GameStep::Fight);
            EXPECT_EQ(events.Count("StageOver:2"), 0);
        } else {
            EXPECT_EQ(game->currentGameStep, GameStep::Result);
        }
        game->ClearStage();
    }
}

// Stage 1's front block of guards lies beyond the middle block, across the sea from the island
// while that one is loose. Let go there first it is refused with a word of why, as a fight that
// nobody could walk to would never end; once the middle block is down it lands and is fought.
TEST_F(StageFlowTest, ABlockOfGuardsLandsOnlyWhereTheArmyCanWalkToIt) {
    WaitForPlacing();
    auto middle = game->FindBlock(11), front = game->FindBlock(12);
    ASSERT_TRUE(middle && front);
    ASSERT_EQ(front->type, IslandType::Enemy);
    DragBlock(*front, 0, 0);
    tw.StepSeconds(30);
    EXPECT_EQ(game->currentGameStep, GameStep::Free) << "the guards across the sea are being fought";
    EXPECT_TRUE(game->composeIslands.empty());
    EXPECT_TRUE(engine::NearlyEqual(front->controller->transform().position(), front->initPos, 1e-3f));
    EXPECT_EQ(hud->tips, std::vector<std::string>{DragRules::OutOfReachTip});

    for (const auto& block : {middle, front}) {
        StepUntil([&] { return game->currentGameStep == GameStep::Free && !game->touchIsland; }, 60 * 60);
        DragBlock(*block, 0, 0);
        StepUntil([&] { return !game->touchIsland; });
    }
    StepUntil([&] { return events.Count("FightingWin:12") == 1; }, 60 * 60);
    EXPECT_EQ(hud->tips.size(), 1u);
}

TEST_F(StageFlowTest, AfterTheLastStageNothingStarts) {
    for (const auto& item : StageMgr::Instance().GetAllLevelplanItems()) PlayerDataCtl::Instance().PassStage(item.id);
    ASSERT_TRUE(PlayerDataCtl::Instance().IsCampaignComplete());
    EXPECT_FALSE(game->StartStage());
    EXPECT_FALSE(game->StartStage(99999));
}

}  // namespace

namespace {

using qftest::StageFlowTest;

// Leaving the stage in the middle of any step: nothing of the cleared stage fires afterwards,
// and the next stage starts clean.
TEST_F(StageFlowTest, ClearStageInTheMiddleOfEveryStepLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::function<void()> reach;
    };
    auto placeFirst = [&] {
        WaitForPlacing();
        DragBlock(*game->islandBlocks.front(), 0, 0);
    };
    auto placeAll = [&] {
        WaitForPlacing();
        PlaceAllBlocks();
    };
    const std::vector<Case> cases = {
        {"loading", [&] { tw.Step(3); }},
        {"fly-in", [&] { StepUntil([&] { return game->isSolderLoaded; }); tw.StepSeconds(game->islandBlocks.empty() ? 0 : 1.5); }},
        {"fly-back", [&] { WaitForPlacing(); DragBlock(*game->islandBlocks.front(), 0, 4); }},
        {"landing", placeFirst},
        {"fight", [&] { placeFirst(); StepUntil([&] { return game->currentGameStep == GameStep::Fight; }); }},
        {"merge", [&] { placeAll(); StepUntil([&] { return game->currentGameStep == GameStep::IslandCompose; }, 60 * 30); }},
        {"warning", [&] { placeAll(); StepUntil([&] { return events.Count("StartChallangeBoss") > 0; }, 60 * 30); }},
        {"rush", [&] { placeAll(); StepUntil([&] { return game->currentGameStep == GameStep::BossFight; }, 60 * 30); }},
        {"report", [&] {
             hud->goOn = true;
             placeAll();
             StepUntil([&] { return events.Count("StageOver:1") + events.Count("StageOver:2") > 0; }, 60 * 200);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.seen.clear();
        ASSERT_TRUE(game->StartStage(1));
        c.reach();
        game->ClearStage();
        hud->goOn = false;
        ASSERT_EQ(game->currentGameStep, GameStep::None);
        const size_t before = events.seen.size();
        tw.StepSeconds(8);
        EXPECT_EQ(events.seen.size(), before) << "last: " << events.seen.back();
        EXPECT_EQ(game->currentGameStep, GameStep::None);
        EXPECT_TRUE(game->islandBlocks.empty());
        EXPECT_FALSE(game->playerIsland);
        EXPECT_FALSE(scene->HelicopterObj);
        EXPECT_TRUE(FightMgr::Instance().LiveSoldiers().empty());
        EXPECT_TRUE(BossIsland::Instance->monsterControllers.empty());
    }
    // The next stage after all that still plays normally up to its placing step.
    ASSERT_TRUE(game->StartStage(1));
    WaitForPlacing();
    EXPECT_EQ(game->islandBlocks.size(), 2u);
}

}  // namespace

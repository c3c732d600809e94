// The stage scene headless: the islands, blocks and markers of stage 1 where the scene puts them,
// and the camera moves reaching their end values.
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/CameraCtl.h"
#include "island/IslandController.h"
#include "island/IslandItem.h"
#include "island/StageSceneCtl.h"
#include "island/GameCtl.h"
#include "engine/render/Renderer.h"
#include "island/ShipCtl.h"
#include "island/IslandCompose.h"
#include "island/IslandCreater.h"
#include "player/PlayerDataTools.h"
#include "tests/player/PlayerResets.h"
#include "tests/island/StageHudStandIn.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// Runs the real GameScene with StageHudStandIn answering for the HUD, and brings each test to a
// started stage. A fatal assertion in SetUp keeps the test body from running, so the bodies use
// the pointers below without checking them again.
class StageSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the scene loads, so that whatever player data the load touches
        // belongs to this test alone.
        PlayerDataTools::Instance().SetDataFolder(saves.path());
        ASSERT_TRUE(tw.world.LoadSceneImmediate("GameScene"));
        // The instances are read only after the load, because the scene's own components stand
        // behind them.
        scene = StageSceneCtl::Instance.get();
        ASSERT_NE(scene, nullptr);
        cam = CameraCtl::Instance.get();
        ASSERT_NE(cam, nullptr);
        rig = cam->virtualCamera.get();
        ASSERT_NE(rig, nullptr);
        game = GameCtl::Instance.get();
        ASSERT_NE(game, nullptr);
        // The HUD's part played at once; the game opens on the main menu, and the stage starts
        // as its stage window starts it.
        engine::GameObject::Create("StageHudStandIn").AddComponent<StageHudStandIn>().goOn = false;
        tw.Step();
        // A stage that is already running is left alone; only the step None needs the start.
        if (game->currentGameStep == GameStep::None) ASSERT_TRUE(game->StartStage());
    }
    // The condition is tested before the first step, so one that already holds costs no frame. It
    // is called once more after the loop and should therefore have no side effects. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) tw.Step();
        ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
    }

    // Members are destroyed in reverse order, so the save folder outlives the world that uses it.
    qftest::TempDir saves;
    qftest::TestWorld tw;
    // Borrowed pointers into the loaded scene; they are good only while that scene stays loaded.
    StageSceneCtl* scene = nullptr;
    CameraCtl* cam = nullptr;
    engine::VirtualCamera* rig = nullptr;
    GameCtl* game = nullptr;
};

TEST_F(StageSceneTest, StageOneIslandsBlocksAndMarkersSitWhereTheSceneSaysAndTheCameraComesDown) {
    int lowest = 0;
    int heliShown = 0;
    auto& bus = net::quillfen::EventCenter::Instance();
    // The actions are kept in variables because the same objects are needed again to remove the
    // listeners at the end.
    auto onLowest = engine::Action::Bind(scene, "test-lowest", [&] { ++lowest; });
    auto onHeli = engine::Action::Bind(scene, "test-heli", [&] { ++heliShown; });
    // Listening starts before the first wait, so an event raised while the stage is loading is
    // counted too.
    bus.AddListener(net::quillfen::EventKey::CameraArriveLowest, onLowest);
    bus.AddListener(net::quillfen::EventKey::HelicopterShowFinish, onHeli);

    // The islands and their controllers are read only once loading has reported its end.
    StepUntil([&] { return game->isSolderLoaded; });
    IslandController* player = game->playerIsland->controller.get();
    IslandController* target = game->targetIsland->controller.get();
    ASSERT_TRUE(player && target);
    EXPECT_EQ(game->playerIsland->id, 1);
    EXPECT_EQ(game->targetIsland->id, 2);
    ASSERT_EQ(game->islandBlocks.size(), 2u);
    EXPECT_EQ(game->islandBlocks[0]->id, 11);

    // Player island and target share one frame whose origin is the island offset; the middle of
    // both, weighted by cells, is the world origin.
    const Vec3 offset = scene->islandOffset;
    EXPECT_TRUE(engine::NearlyEqual(player->transform().position(), offset));
    EXPECT_TRUE(engine::NearlyEqual(target->transform().position(), offset));
    EXPECT_TRUE(engine::NearlyEqual(StageSceneCtl::WeightedCenter({player, target}), Vec3::Zero(), 1e-3f));
    IslandItem* cell = player->GetItem(7, 1);
    ASSERT_NE(cell, nullptr);
    // In the 10 x 10 frame column 1 gives x = 10 - 2 * 1 = 8 and row 7 gives z = -10 + 2 * 7 = 4.
    // Columns run towards -x and rows towards +z.
    EXPECT_TRUE(engine::NearlyEqual(cell->transform().position(), offset + Vec3{8, 0, 4}));
    EXPECT_EQ(player->IslandSize(), 12);
    // The player's own cells show no still-empty marker; the open target cells do.
    EXPECT_FALSE(target->GetItem(7, 1)->IslandEmpty);
    // Fatal, because the next line goes through the marker.
    ASSERT_TRUE(target->GetItem(3, 1)->IslandEmpty);
    EXPECT_TRUE(target->GetItem(3, 1)->IslandEmpty->activeSelf());

    // The quarter tiles follow the neighbours: (7, 1) is the player's top-left corner.
    EXPECT_EQ(cell->data.lt, "lt_0");
    // The number after the name is the corner code. Code 0 means that none of the three cells
    // touching that corner is filled; 7 means that both sides and the diagonal are.
    EXPECT_EQ(cell->data.rb, "rb_7");
    ASSERT_TRUE(cell->ltRender && cell->rbRender);
    EXPECT_EQ(cell->ltRender->sharedMaterial(), player->LiveItems()[5]->rtRender->sharedMaterial());

    // The blocks start small on their start markers.
    const auto places = scene->GetIslandAppearPos(2);
    // Each entry holds the start place at [0] and the end place at [1]; the size is checked before
    // anything is indexed.
    ASSERT_EQ(places.size(), 2u);
    IslandController* block = game->islandBlocks[0]->controller.get();
    EXPECT_EQ(block->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    // The centre of the cells is compared, not the transform, since an island's cells need not lie
    // evenly around its frame's origin.
    EXPECT_TRUE(engine::NearlyEqual(block->IslandCenter(), places[0][0], 1e-3f));
    EXPECT_EQ(block->LiveItems().front()->gameObject().tag(), "BlockIsland");

    // After the balance step the camera comes down and the blocks fly to their end markers.
    int arrived = 0;
    // Added late on purpose: the start places above had to be checked before the flight ends.
    auto onArrived = engine::Action::Bind(scene, "test-arrived", [&] { ++arrived; });
    bus.AddListener(net::quillfen::EventKey::IslandMoveToTarget, onArrived);
    StepUntil([&] { return arrived > 0; });
    tw.Step(2);
    // Exactly one, so a missing event and a repeated one both fail.
    EXPECT_EQ(heliShown, 1);
    EXPECT_EQ(lowest, 1);
    EXPECT_FLOAT_EQ(rig->pathPosition, cam->puzzleCameraPos);
    EXPECT_EQ(scene->cameraPosType, CameraPosType::Special);
    EXPECT_FALSE(scene->HelicopterObj);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_TRUE(engine::NearlyEqual(game->islandBlocks[k]->controller->IslandCenter(), places[k][1], 1e-3f)) << k;
    // The lambdas hold references to this test's local counters while the scene lives on until the
    // fixture is torn down. A listener left behind could write to a counter that no longer exists.
    bus.RemoveListener(net::quillfen::EventKey::CameraArriveLowest, onLowest);
    bus.RemoveListener(net::quillfen::EventKey::HelicopterShowFinish, onHeli);
    bus.RemoveListener(net::quillfen::EventKey::IslandMoveToTarget, onArrived);
}

TEST_F(StageSceneTest, AppearPlacesByBlockCount) {
    // Block counts 2 to 6 each have their own set of markers.
    for (int n = 2; n <= 6; ++n) {
        const auto places = scene->GetIslandAppearPos(n);
        ASSERT_EQ(places.size(), static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k) {
            // The key is the count's word, the block number from 1 and then Start or End, while
            // the returned list counts from 0; hence k - 1 below.
            const std::string word = StageSceneCtl::AppearWord(n) + std::to_string(k);
            EXPECT_EQ(places[k - 1][0], scene->islandApperPoses.at(word + "Start"));
            EXPECT_EQ(places[k - 1][1], scene->islandApperPoses.at(word + "End"));
        }
    }
    // Counts without markers, on either side of the range, give an empty list rather than a
    // neighbouring layout.
    EXPECT_TRUE(scene->GetIslandAppearPos(7).empty());
    EXPECT_TRUE(scene->GetIslandAppearPos(1).empty());
    // A start and an end for each block: 2 * (2 + 3 + 4 + 5 + 6) = 40, so a stray or missing
    // marker shows up here.
    EXPECT_EQ(scene->islandApperPoses.size(), 40u);
}

TEST_F(StageSceneTest, CameraMovesReachTheirEndValues) {
    game->gameObject().SetActive(false);  // no stage runs: only the moves below steer the rig
    // initFOV is the value that MoveCameraToStart(false) goes back to. The rig starts at the same
    // 50, so the 36 after the first call can only come from that call.
    rig->fieldOfView = cam->initFOV = 50;
    cam->MoveCameraToStart(true);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 36);
    cam->MoveCameraToStart(false);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 50);
    EXPECT_FLOAT_EQ(rig->pathPosition, cam->startCameraPos);

    cam->MoveCameraToRush();
    // The extra 0.1 s carries the clock past the end of the move, so the exact end values can be
    // compared.
    tw.StepSeconds(cam->rushCameraTime + 0.1);
    EXPECT_FLOAT_EQ(rig->pathPosition, 4);
    EXPECT_FLOAT_EQ(rig->trackedObjectOffset.y, 3);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 60);

    cam->MoveCameraToHit();
    // No frame has passed since the call: path position 5 and offset y 0 are set by the call
    // itself, and the move then runs on from 5 to 6.
    EXPECT_FLOAT_EQ(rig->pathPosition, 5);  // the jolt starts at once
    EXPECT_FLOAT_EQ(rig->trackedObjectOffset.y, 0);
    tw.StepSeconds(cam->hitTOOzTime + 0.1);
    EXPECT_FLOAT_EQ(rig->pathPosition, 6);
    EXPECT_FLOAT_EQ(rig->trackedObjectOffset.z, -10);

    // Holding a block twice in a row restarts the pull-back from zero; letting go brings it home.
    cam->ChangeToPazzleCameraPos();
    // Lets the first pull-back get under way, so that a restart can be told from a continuation
    // one frame after the second call.
    tw.StepSeconds(0.3);
    cam->ChangeToPazzleCameraPos();
    tw.Step();
    EXPECT_LT(rig->pathOffset.y, 2.0f);
    tw.StepSeconds(cam->pazzleCamMoveTime + 0.1);
    EXPECT_TRUE(engine::NearlyEqual(rig->pathOffset, cam->pazzleCamPos));
    cam->ChangeToNormalCameraPos();
    tw.StepSeconds(cam->pazzleCamMoveTime + 0.1);
    EXPECT_TRUE(engine::NearlyEqual(rig->pathOffset, Vec3::Zero()));

    // A new stage start stops what is still running and resets every value.
    cam->MoveCameraToRush();
    // Three frames put the rush under way without finishing it. The 1.2 s after the reset give a
    // leftover move time to show itself by pulling the rig away from its start values.
    tw.Step(3);
    cam->MoveCameraToStart(false);
    tw.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(rig->pathPosition, cam->startCameraPos);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 50);
    EXPECT_TRUE(cam->cameraTweens.empty());
}

TEST_F(StageSceneTest, LiftLandingAndMergeRigsPlayTheirClipsAndTellTheBus) {
    // With the stage object inactive, the lifts, landings and merges counted here are the ones
    // this test asks for.
    game->gameObject().SetActive(false);
    auto& bus = net::quillfen::EventCenter::Instance();
    int landed = 0, composed = 0, finished = 0;
    auto onLanded = engine::Action::Bind(scene, "test-landed", [&] { ++landed; });
    auto onComposed = engine::Action::Bind(scene, "test-composed", [&] { ++composed; });
    auto onFinished = engine::Action::Bind(scene, "test-finished", [&] { ++finished; });
    bus.AddListener(net::quillfen::EventKey::TouchUpFinished, onLanded);
    bus.AddListener(net::quillfen::EventKey::IslandCompose, onComposed);
    bus.AddListener(net::quillfen::EventKey::IslandComposeFinish, onFinished);

    // An empty object is enough, as the rig is handed only a transform.
    engine::GameObject& held = engine::GameObject::Create("Held");
    scene->PlayeTouchIslandUpAnimation({3, 0, 4}, held.transform());
    EXPECT_TRUE(engine::NearlyEqual(scene->TouchIslandContainer->transform().position(), {3, 0, 4}));
    // The block hangs from the carrier at once, so a release in the same frame finds it there.
    EXPECT_EQ(held.transform().parent(), &scene->TouchMove->transform());
    tw.StepSeconds(0.3);
    // The container holds the place on the ground, while the height is the carrier's local y, 0 at
    // rest and 2 when lifted.
    EXPECT_FLOAT_EQ(scene->TouchMove->transform().localPosition().y, 2);
    // A height of 3 is passed on purpose: the container takes x and z and lands at y = 0.
    scene->PlayeTouchIslandDownAnimation({5, 3, 6});
    EXPECT_TRUE(engine::NearlyEqual(scene->TouchIslandContainer->transform().position(), {5, 0, 6}));
    tw.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(scene->TouchMove->transform().localPosition().y, 0);
    // The landing is announced once, and the lift before it must not have added to the count.
    EXPECT_EQ(landed, 1);

    // The merge: the rig goes to the size-weighted middle and plays its clip.
    auto a = IslandCreater::Instance().CreateIsland({{1, 1, 1}}, nullptr, {0, 0, 0}, IslandType::Player);
    auto b = IslandCreater::Instance().CreateIsland({{1}}, nullptr, {8, 0, 0}, IslandType::Enemy, 11);
    tw.Step(3);
    // The expected middle weighs each centre by its cells: (3 * 0 + 1 * 8) / 4 = 2 on x, where a
    // plain mean would give 4.
    scene->ComposeIsland(*a->controller, {b->controller.get()});
    // Centres (0, 0, 0) with 3 cells and (8, 0, 0) with 1 cell.
    EXPECT_TRUE(engine::NearlyEqual(scene->islandCompose->transform().position(), {2, 0, 0}));
    // The block now hangs under the merge rig, so it moves along with the rig.
    EXPECT_EQ(b->controller->transform().parent(), &scene->composeIslandNew->transform());
    IslandCompose* glow = IslandCompose::Instance.get();
    ASSERT_NE(glow, nullptr);
    // By 0.75 s the merge event has come and the glow is still bright; a further second brings the
    // finish event and the glow down to almost nothing. A change to the clip's length has to keep
    // both moments on the right side of these waits.
    tw.StepSeconds(0.75);
    EXPECT_EQ(composed, 1);
    EXPECT_GT(glow->myColor.r, 0.3f);
    tw.StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_LT(glow->myColor.r, 0.01f);
    bus.RemoveListener(net::quillfen::EventKey::TouchUpFinished, onLanded);
    bus.RemoveListener(net::quillfen::EventKey::IslandCompose, onComposed);
    bus.RemoveListener(net::quillfen::EventKey::IslandComposeFinish, onFinished);
}

TEST_F(StageSceneTest, ShipCarriesALockPerUnpassedChapterAndAPieceOnceUnlocked) {
    // The number is padded with zeros to three digits, as 12 becoming 012 shows.
    EXPECT_EQ(ShipCtl::PiecePath(1), "prefab/ship/001");
    EXPECT_EQ(ShipCtl::PiecePath(12), "prefab/ship/012");
    ShipCtl* ship = ShipCtl::Instance.get();
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(ship->shipBaseObj);
    EXPECT_FALSE(ship->shipBaseObj->activeSelf());  // built hidden
    EXPECT_EQ(ship->shipBlocks.size(), 9u);
    engine::GameObject* mount = ship->shipBlocks.at("001Transform").get();
    // One child exactly: a mount carries either a lock or a piece, and this one starts with the
    // lock.
    ASSERT_EQ(mount->transform().childCount(), 1);
    EXPECT_EQ(mount->transform().GetChild(0).gameObject().name(), "SceneLock(Clone)");
    ship->ShowShipAndMoveToTarget(1);
    // A frame passes before the children are counted. The count must still be 1, which shows that
    // the lock left when the piece came instead of staying beside it.
    tw.Step();
    EXPECT_TRUE(ship->shipBaseObj->activeSelf());
    ASSERT_EQ(mount->transform().childCount(), 1);
    EXPECT_EQ(mount->transform().GetChild(0).gameObject().name(), "001(Clone)");
    // Hiding takes effect within the call, so no frame is stepped before the check.
    ship->HideShip();
    EXPECT_FALSE(ship->shipBaseObj->activeSelf());
}

}  // namespace

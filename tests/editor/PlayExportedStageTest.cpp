#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "editor/StageExporter.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/Camera.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "framework/events/EventCenter.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"
#include "tests/editor/EditorFixture.h"

namespace qftest {
namespace {

// A stage made in the editor and exported is played in the game on the exported tables: each
// block is dragged onto its place through the input path, the guards fall, the boss island is
// beaten.
class PlayExportedStageTest : public EditorFixture {
protected:
    // Press on the block, move the finger until the held block lies over the player's island
    // frame (the camera may move and the block rides ahead of the finger, so the finger is
    // steered by what the block does), release.
    void Place(engine::Vec2 press, IslandController& block, engine::Vec3 goal, float planeY) {
        using K = engine::PlatformEvent::Kind;
        auto* input = engine::InputSystem::Current();
        engine::Camera* cam = engine::Camera::main();
        engine::Vec2 at = press;
        input->Push(engine::PlatformEvent::Pointer(K::PointerDown, 0, at.x, at.y));
        tw->Step();
        for (int round = 0; round < 8; ++round) {
            engine::Vec3 error = goal - block.transform().position();
            error.y = 0;
            if (round > 0 && error.x * error.x + error.z * error.z < 0.25f) break;
            const auto here = cam->ScreenPointToPlane(at, planeY);
            if (!here) break;
            const engine::Vec3 next3 = cam->WorldToScreenPoint(*here + error);
            const engine::Vec2 next{next3.x, next3.y};
            for (int k = 1; k <= 12; ++k) {
                const float t = k / 12.0f;
                input->Push(engine::PlatformEvent::Pointer(K::PointerMove, 0, at.x + (next.x - at.x) * t, at.y + (next.y - at.y) * t));
                tw->Step();
            }
            at = next;
        }
        input->Push(engine::PlatformEvent::Pointer(K::PointerUp, 0, at.x, at.y));
        tw->Step(2);
    }
    template <class F>
    bool StepUntil(F done, double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) tw->Step();
        return done();
    }
    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<engine::Presentation> view;
};

TEST_F(PlayExportedStageTest, TheExportedStageIsPlayedToAWin) {
    CreateStageData stage = GoodStage();
    ASSERT_EQ(data().SaveData(stage, false).status, MakeMapData::SaveStatus::Saved);
    const auto exported = StageExporter::Export(data(), folder() / "Export");
    ASSERT_TRUE(exported.ok) << exported.lines.front();
    const int stageId = exported.stages.at(stage.StageID);

    ContentValidator::ForgetTables();
    PlayerDataTools::Instance().SetDataFolder(temp.path() / "PlayData");
    tw = std::make_unique<TestWorld>(exported.assets);
    view = std::make_unique<engine::Presentation>(tw->world, true);
    view->Open();
    std::optional<ReportType> result;
    net::quillfen::EventCenter::Instance().AddListener(net::quillfen::EventKey::StageOver,
                                        engine::Delegate<void(ReportType)>::Anonymous([&](ReportType r) { result = r; }));
    GameCtl::RequestStageAtStart(stageId);
    ASSERT_TRUE(tw->world.LoadSceneImmediate("GameScene"));
    ASSERT_TRUE(StepUntil([] { return GameCtl::Instance && GameCtl::Instance->currentGameStep == GameStep::Free; }, 30));
    GameCtl& game = *GameCtl::Instance.get();
    ASSERT_EQ(game.currentStageID, stageId);
    tw->StepSeconds(10);  // the army lands, the blocks fly to their places

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    view->WriteScreenshot("/tmp/ed/before.png");
    std::printf("DBG cam %s %d x %d\n", cam->gameObject().name().c_str(), cam->pixelWidth(), cam->pixelHeight());
    for (const auto& [id, block] : stage.blocks) {
        auto island = game.FindBlock(id);
        ASSERT_TRUE(island && island->controller) << id;
        IslandController& c = *island->controller.get();
        IslandController* player = game.GetPlayerIslandController();
        ASSERT_NE(player, nullptr);
        // The middle of the block, and where the finger must go so that the block lies on the
        // player's frame (the stage snaps a dropped block to the cells of the player's island).
        const engine::Vec3 centre = c.IslandCenter();
        const engine::Vec3 startPos = c.transform().position();
        const engine::Vec3 press3 = cam->WorldToScreenPoint(centre);
        const engine::Vec2 press{press3.x, press3.y};
        Place(press, c, player->transform().position(), game.heldHeight);
        std::printf("DBG block %d step %d range %zu start %.2f,%.2f pos %.2f,%.2f\n", id, static_cast<int>(game.currentGameStep),
                    game.rangeIslandBlocks.size(), startPos.x, startPos.z, c.transform().position().x, c.transform().position().z);
        ASSERT_TRUE(StepUntil([&] { return game.currentGameStep == GameStep::Free || game.currentGameStep == GameStep::BossFight ||
                                           game.currentGameStep == GameStep::Result; }, 90))
            << "block " << id << " step " << static_cast<int>(game.currentGameStep);
    }
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 190)) << "step " << static_cast<int>(game.currentGameStep);
    EXPECT_EQ(*result, ReportType::Win);
}

}  // namespace
}  // namespace qftest

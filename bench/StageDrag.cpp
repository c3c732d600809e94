// The island stage while the player drags a block over the target: the drag's move with its snap,
// fit and marker update on its own, and a whole headless frame of the game scene (input, touch,
// stage controller, islands, idle units, camera) with the pointer moving every frame.
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Trackable.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/DragRules.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"
#include "island/TouchCtl.h"
#include "player/PlayerDataTools.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Stage 1 loaded, the army down, the first block held by the pointer at `at`.
struct HeldStage {
    std::filesystem::path saves;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Trackable listener;
    GameCtl* game = nullptr;
    Vec2 at;
    bool placing = false;
    bool ok = false;

    HeldStage() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Resources::Get().SetRoot(std::filesystem::path(QF_SOURCE_DIR) / "assets");
        saves = std::filesystem::temp_directory_path() /
                ("qf-bench-drag-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(saves);
        PlayerDataTools::Instance().SetDataFolder(saves);
        world->SetRealClock(std::make_shared<engine::ManualRealClock>(true));
        world->SetLocalClock(std::make_shared<engine::ManualLocalClock>());
        engine::InputSystem::Install(*world);
        // The game opens on the menu; straight into stage 1, as `--stage 1` does.
        GameCtl::RequestStageAtStart(1);
        if (!world->LoadSceneImmediate("GameScene")) return;
        net::quillfen::EventCenter::Instance().AddListener(
            net::quillfen::EventKey::IslandMoveToTarget, engine::Action::Bind(&listener, "placing", [this] { placing = true; }));
        for (int i = 0; i < 1200 && !placing; ++i) world->Step(1.0 / 60);
        world->Step(1.0 / 60);
        game = GameCtl::Instance.get();
        engine::Camera* camera = TouchCtl::Instance ? TouchCtl::Instance->TouchCamera() : nullptr;
        if (!placing || !game || game->islandBlocks.empty() || !camera) return;
        const Vec3 s = camera->WorldToScreenPoint(game->islandBlocks.front()->controller->IslandCenter());
        at = {s.x, s.y};
        Push(engine::PlatformEvent::Kind::PointerDown, at);
        for (int i = 0; i < 50; ++i) world->Step(1.0 / 60);  // the camera settles on its placing view
        ok = game->touchIsland != nullptr;
    }
    ~HeldStage() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(saves, ec);
    }
    void Push(engine::PlatformEvent::Kind kind, Vec2 p) {
        engine::InputSystem::Current()->Push(engine::PlatformEvent::Pointer(kind, 0, p.x, p.y));
    }
};

// One move of the held block by a finger's frame of travel: move, snap, fit against the target
// and the player's island, and the allowed / not-allowed markers shown again.
void BM_DragMoveAndDropCheck(benchmark::State& state) {
    HeldStage s;
    if (!s.ok) {
        state.SkipWithError("stage 1 did not reach a held block");
        return;
    }
    float sign = 1;
    for (auto _ : state) {
        s.game->MoveTouchIsland({0.15f * sign, 0, 0.1f * sign});
        sign = -sign;
        benchmark::DoNotOptimize(s.game->isHaveErrorBlock);
    }
}
BENCHMARK(BM_DragMoveAndDropCheck);

// A whole 60 fps frame of the game scene while the pointer drags the held block back and forth
// across the target (no drawing: headless, as the logic's share of a frame).
void BM_StageFrameWhileDragging(benchmark::State& state) {
    HeldStage s;
    if (!s.ok) {
        state.SkipWithError("stage 1 did not reach a held block");
        return;
    }
    int f = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(f++ % 120) / 60.0f;  // there and back in two seconds
        const float k = t < 1 ? t : 2 - t;
        s.Push(engine::PlatformEvent::Kind::PointerMove, {s.at.x + 120 * k, s.at.y - 160 * k});
        s.world->Step(1.0 / 60);
    }
    if (!s.game->touchIsland) state.SkipWithError("the block was dropped during the run");
}
BENCHMARK(BM_StageFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

// The stage's contact pass while nothing moves (the block held still over the islands): every
// island cell's collider keeps the world box it had, so the pass only re-checks the pairs.
void BM_IdleStagePhysics(benchmark::State& state) {
    HeldStage s;
    if (!s.ok) {
        state.SkipWithError("stage 1 did not reach a held block");
        return;
    }
    engine::PhysicsSystem& physics = engine::PhysicsSystem::Of(*s.world);
    for (int i = 0; i < 3; ++i) s.world->Step(1.0 / 60);
    for (auto _ : state) physics.Run(engine::FramePhase::LateUpdate, *s.world);
    state.SetLabel(std::to_string(physics.colliderCount()) + " colliders");
}
BENCHMARK(BM_IdleStagePhysics)->Unit(benchmark::kMicrosecond);

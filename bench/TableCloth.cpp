// The puzzle board's table as the software painter draws it at 540 x 960 through the puzzle
// camera: the plain table top alone (0) and with its cloth laid on in bands (1).
// bench-modules: puzzle
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "puzzle/TableCloth.h"

namespace {

// Sets up a camera, a flat box and a cloth object once, steps the world a single time, then times
// nothing but repeated renders of that still scene. The cloth object exists for both arguments and
// only its picture depends on them, so the gap between the two results is the cost of drawing the
// cloth.
void BM_TableFrame(benchmark::State& state) {
    engine::Resources::Get().SetRoot(std::filesystem::path(QF_SOURCE_DIR) / "assets");
    engine::World world;
    world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    world.SetLocalClock(std::make_shared<engine::ManualLocalClock>());
    engine::RenderSystem& rs = engine::RenderSystem::Install(world);
    rs.SetScreenSize(540, 960);
    engine::GameObject& cam = engine::GameObject::Create("PuzzleCamera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 46, -30});
    cam.transform().LookAt({0, 0, -5});
    auto& c = cam.AddComponent<engine::Camera>();
    c.fieldOfView = 40;
    engine::GameObject& top = engine::GameObject::Create("TableTop");
    top.transform().setPosition({0, -0.85f, 0});
    auto& box = top.AddComponent<engine::BoxRenderer>();
    box.size = {20, 0.1f, 20};
    box.sortingOrder = -1;
    engine::GameObject& clothGo = engine::GameObject::Create("TableCloth");
    // Flush with the table top: the box is centred at -0.85 and 0.1 thick, so its upper face lies
    // at -0.85 + 0.05 = -0.8.
    clothGo.transform().setPosition({0, -0.8f, 0});
    auto& cloth = clothGo.AddComponent<TableCloth>();
    // Has to come before the load below, which asks for a Texture by its path.
    engine::Texture::RegisterLoader();
    if (state.range(0)) cloth.SetPicture(engine::Resources::Get().Load<engine::Texture>("Vorlak/Textures/table/table_1"));
    world.Step(1.0 / 60);
    for (auto _ : state) rs.RenderFrame(world);
}
BENCHMARK(BM_TableFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

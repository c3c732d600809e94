// One frame of a boss fight, game logic only (unit machines, targeting, path-finding, spacing,
// projectiles, effects), at 15, 60, 240 and 1,000 units with 200 projectiles in flight once the
// armies have closed up; then the software render cost of that frame at 540 x 960, against the
// same polygons filled by SDL's own software geometry renderer as a floor; then the GPU path's
// cost on the game thread: the frame recorded and made into batched triangles, and (with a
// display) drawn and presented by the window's accelerated renderer.
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/BulletBase.h"
#include "combat/BulletFactory.h"
#include "combat/CombatBench.h"
#include "combat/FightMgr.h"
#include "combat/SolderControllerBase.h"
#include "combat/SoldierFSM.h"
#include "combat/UnitFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/GpuFrame.h"
#include "engine/platform/Platform.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"

using engine::Vec3;

namespace {

constexpr int kBullets = 200;

struct Fight {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Ref<engine::GameObject> bullets;
    int units = 0;
    int warmFrames = 0;
};

void Quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

// Units split evenly; the enemy side is two bosses and monsters, the player's three heroes (with
// their squads) and soldiers. Nobody dies, so every frame is a frame of full fighting.
std::unique_ptr<Fight> MakeFight(int units, bool render) {
    Quiet();
    engine::Resources::Get().SetRoot(std::filesystem::path(QF_SOURCE_DIR) / "assets");
    auto f = std::make_unique<Fight>();
    f->world->SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    engine::Random::Seed(7);
    if (render) {
        auto& rs = engine::RenderSystem::Install(*f->world);
        rs.SetScreenSize(540, 960);
        // Steps do not draw (as in the window); the benchmarks draw the frame themselves.
        rs.drawOnDemand = true;
    }
    auto& cam = engine::GameObject::Create("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<engine::Camera>().fieldOfView = 36;
    auto& sea = engine::GameObject::Create("Sea");
    sea.transform().setPosition({0, -0.8f, 0});
    auto& seaBox = sea.AddComponent<engine::BoxRenderer>();
    seaBox.size = {600, 0.2f, 600};
    seaBox.sortingOrder = -100;

    const int side = units / 2;
    const int cells = std::max(12, (side + 3) / 4 + 4);
    const int cols = std::max(4, static_cast<int>(std::ceil(std::sqrt(cells * 1.3))));
    const int rows = std::max(3, (cells + cols - 1) / cols);
    auto& benchGo = engine::GameObject::Create("Bench");
    auto& bench = benchGo.AddComponent<CombatBench>();
    bench.playerCells = {cols, rows};
    bench.enemyCells = {cols, rows};
    bench.enemyOffset = {0, 0, -static_cast<float>(rows)};
    bench.cameraDistance = 26.0f + 2.5f * rows;
    bench.heroes = {8010, 8020, 8030};
    bench.bosses = {{2101, 1}, {2102, 1}};
    bench.monsters = {{2001, std::max(1, (side - 2) / 3)}, {2002, std::max(1, (side - 2) / 3)},
                      {2004, std::max(1, side - 2 - 2 * std::max(1, (side - 2) / 3))}};
    f->world->Step(1.0 / 60);  // the bench lays out its islands; the line-up has its squads now
    auto& mgr = FightMgr::Instance();
    const int placed = static_cast<int>(mgr.LiveSoldiers().size());
    // Top up the player's side with riflemen where the line-up left room.
    for (int n = placed; n < side; ++n) {
        auto* u = UnitFactory::CreateSoldier(1001, bench.GetPlayerUnitContainer(),
                                             {0.9f * ((n % 9) - 4.0f), 0, 1.0f + 0.9f * (n / 9 % 6)});
        if (!u) continue;
        u->isInWarZone = true;
        mgr.AddSoldier(*u);
    }
    auto all = mgr.LiveSoldiers();
    for (auto* m : mgr.LiveMonsters()) all.push_back(m);
    for (auto* u : all) {
        u->maxHp = 1e9f;
        u->SetHP(1e9f);
    }
    f->units = static_cast<int>(all.size());
    f->bullets = &engine::GameObject::Create("Bullets");
    return f;
}

// Projectiles flying slowly across the fight, so the same number stays in flight.
void FillBullets(Fight& f) {
    auto* holder = f.bullets.get();
    int flying = 0;
    for (const auto& child : holder->transform().children())
        if (!child->isDestroying()) ++flying;
    for (int i = flying; i < kBullets; ++i) {
        const float a = i * 0.7f;
        const Vec3 from{12 * std::cos(a), 1, 12 * std::sin(a)};
        const Vec3 to{-from.x, 1, -from.z};
        BulletBase* b = BulletFactory::Instance().CreateBullet(i % 2 ? "shell" : "gunBullet", from, to, &holder->transform());
        if (!b) continue;
        b->speed = 0.2f;
        b->SetPos(from, to);
    }
}

int CountIn(net::quillfen::FSMStateID state) {
    int n = 0;
    for (auto* list : {&FightMgr::Instance().fightSoldiers, &FightMgr::Instance().fightMonsters})
        for (const auto& r : *list)
            if (auto* u = r.get(); u && u->soldierFSM) n += u->soldierFSM->curretFSMStateID == state;
    return n;
}

// Until the armies have closed up: the number still chasing holds for three seconds. A bigger
// army takes longer (about 9 s at 60 units, 24 at 240, 47 at 1,000): after a fixed three seconds
// a frame of the large fight was a frame of its approach, the small ones' a frame of fighting.
void Warm(Fight& f) {
    int last = -1, held = 0;
    for (f.warmFrames = 0; f.warmFrames < 60 * 90 && held < 180; ++f.warmFrames) {
        f.world->Step(1.0 / 60);
        const int now = CountIn(net::quillfen::FSMStateID::Pursuit);
        held = now == last ? held + 1 : 0;
        last = now;
    }
    FillBullets(f);
    f.world->Step(1.0 / 60);
}

void BM_BossFightFrame(benchmark::State& state) {
    auto f = MakeFight(static_cast<int>(state.range(0)), false);
    Warm(*f);
    int frame = 0;
    for (auto _ : state) {
        f->world->Step(1.0 / 60);
        if (++frame % 60 == 0) {
            state.PauseTiming();
            FillBullets(*f);
            state.ResumeTiming();
        }
    }
    state.counters["attacking"] = CountIn(net::quillfen::FSMStateID::Attacking);
    state.counters["chasing"] = CountIn(net::quillfen::FSMStateID::Pursuit);
    state.counters["warmFrames"] = f->warmFrames;
    state.counters["units"] = f->units;
    state.counters["bullets"] = static_cast<double>(f->bullets->transform().childCount());
    state.counters["perUnit_us"] = benchmark::Counter(static_cast<double>(f->units),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BossFightFrame)->Arg(15)->Arg(60)->Arg(240)->Arg(1000)->Unit(benchmark::kMillisecond);

// The armies' approach: the first two seconds of a fresh fight, when every unit chases and plans
// its way (time per frame = reported time / 120).
void BM_BossFightApproach(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto f = MakeFight(static_cast<int>(state.range(0)), false);
        FillBullets(*f);
        state.ResumeTiming();
        for (int i = 0; i < 120; ++i) f->world->Step(1.0 / 60);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["perFrame"] = benchmark::Counter(120, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_BossFightApproach)->Arg(15)->Arg(60)->Arg(240)->Arg(1000)->Unit(benchmark::kMillisecond);

// The frame's world as the renderer sees it (the world is not stepped while measuring).
void BM_BossFightRender(benchmark::State& state) {
    auto f = MakeFight(static_cast<int>(state.range(0)), true);
    Warm(*f);
    auto* render = f->world->GetSystem<engine::RenderSystem>();
    for (auto _ : state) render->RenderFrame(*f->world);
    state.counters["units"] = f->units;
}
BENCHMARK(BM_BossFightRender)->Arg(60)->Arg(240)->Unit(benchmark::kMillisecond);

// The same polygons (emitted and sorted the same way) filled by SDL's software renderer.
void BM_BossFightRenderSdlFloor(benchmark::State& state) {
    auto f = MakeFight(static_cast<int>(state.range(0)), true);
    Warm(*f);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    engine::Camera* cam = engine::Camera::main();
    std::vector<engine::Renderer*> renderers;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    engine::RenderQueue queue;
    size_t items = 0;
    for (auto _ : state) {
        renderers.clear();
        f->world->ForEachRoot([&](engine::GameObject& root) {
            for (auto* r : root.GetComponentsInChildren<engine::Renderer>())
                if (r->enabled()) renderers.push_back(r);
        });
        queue.Clear();
        for (auto* r : renderers) r->Emit(queue, *cam);
        auto sorted = queue.items();
        std::stable_sort(sorted.begin(), sorted.end(), [](const engine::RenderItem& a, const engine::RenderItem& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
        SDL_SetRenderDrawColor(sdl, 43, 108, 163, 255);
        SDL_RenderClear(sdl);
        verts.clear();
        indices.clear();
        for (const auto& it : sorted) {
            const auto polygon = queue.polygon(it);
            if (polygon.size() < 3) continue;
            const SDL_Color c{static_cast<Uint8>(std::clamp(it.color.r, 0.0f, 1.0f) * 255),
                              static_cast<Uint8>(std::clamp(it.color.g, 0.0f, 1.0f) * 255),
                              static_cast<Uint8>(std::clamp(it.color.b, 0.0f, 1.0f) * 255),
                              static_cast<Uint8>(std::clamp(it.color.a, 0.0f, 1.0f) * 255)};
            const int base = static_cast<int>(verts.size());
            for (const auto& p : polygon) verts.push_back({{p.x, p.y}, c, {0, 0}});
            for (size_t k = 1; k + 1 < polygon.size(); ++k) {
                indices.push_back(base);
                indices.push_back(base + static_cast<int>(k));
                indices.push_back(base + static_cast<int>(k) + 1);
            }
        }
        // One call keeps the painter's order: SDL draws the triangles in the order given.
        SDL_RenderGeometry(sdl, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(sdl);
        items = sorted.size();
    }
    state.counters["polygons"] = static_cast<double>(items);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BossFightRenderSdlFloor)->Arg(60)->Arg(240)->Unit(benchmark::kMillisecond);

}  // namespace

// The GPU path's part on the game thread without a GPU: the frame recorded as a draw list and
// made into batched triangles.
void BM_BossFightRecordTriangles(benchmark::State& state) {
    auto f = MakeFight(static_cast<int>(state.range(0)), true);
    Warm(*f);
    auto* render = f->world->GetSystem<engine::RenderSystem>();
    engine::DrawList list;
    engine::GpuFrame gpu;
    for (auto _ : state) {
        {
            engine::DrawRecording rec(list, render->frame());
            render->RenderFrame(*f->world);
        }
        list.Tessellate(gpu);
        benchmark::DoNotOptimize(gpu.indices.data());
    }
    if (gpu.indices.empty()) state.SkipWithError("the frame made no triangles");
    state.counters["triangles"] = static_cast<double>(gpu.indices.size() / 3);
    state.counters["batches"] = static_cast<double>(gpu.batches.size());
}
BENCHMARK(BM_BossFightRecordTriangles)->Arg(60)->Arg(240)->Unit(benchmark::kMillisecond);

// The whole GPU path in a window: recorded, made into triangles, drawn with SDL_RenderGeometry
// and presented; CPU time of the game thread. Needs a display with an accelerated SDL renderer
// (under Xvfb that is Mesa's software OpenGL, whose rasterising runs on its own threads and is
// not counted here); without one it reports why and measures nothing.
void BM_BossFightGpuWindow(benchmark::State& state) {
    auto f = MakeFight(static_cast<int>(state.range(0)), true);
    Warm(*f);
    auto* render = f->world->GetSystem<engine::RenderSystem>();
    std::unique_ptr<engine::Platform> window = engine::Platform::Create(engine::PlatformKind::Sdl);
    engine::WindowSettings settings;
    settings.resizable = false;
    if (!window->Open(settings) || !window->drawsGeometry()) {
        state.SkipWithError("no window with an accelerated renderer (DISPLAY unset, or software only)");
        return;
    }
    engine::DrawList list;
    engine::GpuFrame gpu;
    for (auto _ : state) {
        {
            engine::DrawRecording rec(list, render->frame());
            render->RenderFrame(*f->world);
        }
        list.Tessellate(gpu);
        window->PresentGeometry(gpu);
    }
    state.counters["batches"] = static_cast<double>(gpu.batches.size());
}
BENCHMARK(BM_BossFightGpuWindow)->Arg(60)->Arg(240)->Unit(benchmark::kMillisecond);

// Per-frame cost of the motion systems at the sizes the game can reach in a busy moment: each
// iteration is one world frame of 1/60 s.
//   Tweens/10000     10,000 running tweens (moves, scales and float tweens, endless yoyo)
//   Animators/500    500 animators with looping clips, curves, events and transitions
//   AgentsReplan/200/B  200 agents on a 40 x 40 grid whose walkable area changes every frame (an
//                    obstacle toggles) and walk; B re-plans a frame at most (0: all 200 each frame)
//   AStar40x40       one A* search corner to corner across a 40 x 40 grid with three walls
//   AStarOpen40x40   the same on open ground (the common case on an island)
//   Physics/400      400 box colliders (island cells), 20 moving triggers, 50 ray casts a frame
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <memory>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Measures tweens, animators, navigation and physics by stepping a small world at a fixed 1/60 s,
// and measures the path search directly without a world. The world benchmarks share one order:
// NewWorld first, then the objects, then one untimed step so that start-up work stays out of the
// figures, then the timed loop. Starting positions and changes are computed from loop indices and
// frame counters instead of random numbers, so a run with the same number of iterations repeats
// the same work.
constexpr double kFrame = 1.0 / 60.0;

// Installs manual clocks before the first step, so the benchmarks advance by kFrame rather than by
// wall time. The caller owns the world and must keep it alive while it uses pointers to the
// objects made in it.
std::unique_ptr<World> NewWorld() {
    auto w = std::make_unique<World>();
    w->SetRealClock(std::make_shared<ManualRealClock>(true));
    w->SetLocalClock(std::make_shared<ManualLocalClock>());
    return w;
}

void Tweens10k(benchmark::State& state) {
    auto world = NewWorld();
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(n);
    // The remainder of i splits the load almost evenly: for 10000 objects, 3334 moves, 3333 scales
    // and 3333 float tweens. All loop without end, so the load does not shrink during a long run.
    for (int i = 0; i < n; ++i) {
        auto& go = GameObject::Create("t");
        switch (i % 3) {
            case 0: Tweens::Move(go.transform(), {float(i % 50), 1, 2}, 1.5f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tweens::Scale(go.transform(), 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
            default:
                // Each float tween writes its own slot of values. The empty OnUpdate adds the cost
                // of a callback to the measurement.
                Tweens::FromTo<float>(Ref<Object>(&go), 0, 1, 0.8f, [&values, i](const float& v) { values[i] = v; })
                    .SetLoops(-1, LoopType::Restart).OnUpdate([] {});
        }
    }
    world->Step(kFrame);
    for (auto _ : state) world->Step(kFrame);
    state.counters["tweens"] = TweenSystem::Of(*world).ActiveCount();
}
BENCHMARK(Tweens10k)->Name("Tweens")->Arg(10000)->Unit(benchmark::kMicrosecond);

// Receives the events fired by the clips in kController. The method name must match the "function"
// entries there, and the string argument is the event's "string" value, such as "r" from the run
// clip.
class BenchReceiver : public Component {
public:
    void Step(const std::string&) { ++count; }
    int count = 0;
};
QF_ANIMATION_EVENT(BenchReceiver, Step);

// At 1/60 s the idle clip lasts 60 frames, run 36 and attack 30. The looping curves end on the
// value they began with, so they wrap without a jump. Attack can start from any state and has a
// single way out, to idle; a unit whose "run" is still set then goes on to run from there.
const char* kController = R"({
  "parameters": [ {"name": "run", "type": "bool"}, {"name": "attack", "type": "trigger"} ],
  "clips": [
    {"name": "idle", "length": 1, "loop": true, "events": [ {"time": 0.5, "function": "Step", "string": "i"} ],
     "curves": [ {"property": "localPosition.y", "keys": [[0, 0], [0.5, 0.2], [1, 0]]} ]},
    {"name": "run", "length": 0.6, "loop": true, "events": [ {"time": 0.3, "function": "Step", "string": "r"} ],
     "curves": [ {"property": "localScale", "keys": [[0, 1], [0.3, 1.1], [0.6, 1]]} ]},
    {"name": "attack", "length": 0.5, "events": [ {"time": 0.25, "function": "Step", "string": "a"} ]}
  ],
  "states": [ {"name": "idle", "clip": "idle"}, {"name": "run", "clip": "run"}, {"name": "attack", "clip": "attack"} ],
  "transitions": [
    {"from": "idle", "to": "run", "conditions": [ {"param": "run", "mode": "if"} ]},
    {"from": "run", "to": "idle", "conditions": [ {"param": "run", "mode": "ifNot"} ]},
    {"from": "any", "to": "attack", "conditions": [ {"param": "attack"} ]},
    {"from": "attack", "to": "idle", "exitTime": 1}
  ]
})";

void Animators(benchmark::State& state) {
    auto world = NewWorld();
    // Parsed once and shared by all the animators, so the timed loop holds no JSON work.
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(kController), "bench");
    const int n = static_cast<int>(state.range(0));
    std::vector<Animator*> animators;
    for (int i = 0; i < n; ++i) {
        auto& go = GameObject::Create("unit");
        go.AddComponent<BenchReceiver>();
        auto& a = go.AddComponent<Animator>();
        a.SetController(controller);
        animators.push_back(&a);
    }
    world->Step(kFrame);
    uint64_t frame = 0;
    for (auto _ : state) {
        // Units change their minds now and then, as fighting units do.
        for (int i = static_cast<int>(frame % 30); i < n; i += 30) {
            // Each animator flips once in 30 frames. With 500 of them, frame 0 touches 0, 30, ...
            // 480, which is 17 units, and frame 20 touches 16, so the work is spread evenly.
            animators[i]->SetBool("run", !animators[i]->GetBool("run"));
            // Multiples of 90 come up only when frame % 30 is 0, so 6 of 500 units (0, 90, ...
            // 450) attack, all on the same frame.
            if (i % 90 == 0) animators[i]->SetTrigger("attack");
        }
        world->Step(kFrame);
        ++frame;
    }
}
BENCHMARK(Animators)->Arg(500)->Unit(benchmark::kMicrosecond);

// For size 40 the walls stand in columns 10, 20 and 30. The first and third are open at z 36 to 39
// and the second at z 0 to 3, so a route across must go up, down and up again. SetAllWalkable has
// to come first, or it would wipe out the walls.
NavGrid WalledGrid(int size) {
    NavGrid grid(size, size, 2.0f, {0, 0, 0});
    grid.SetAllWalkable(true);
    // Three walls with gaps, so searches have to go round.
    for (int z = 0; z < size - 4; ++z) grid.SetWalkable({size / 4, z}, false);
    for (int z = 4; z < size; ++z) grid.SetWalkable({size / 2, z}, false);
    for (int z = 0; z < size - 4; ++z) grid.SetWalkable({3 * size / 4, z}, false);
    return grid;
}

void AgentsReplan(benchmark::State& state) {
    auto world = NewWorld();
    auto& nav = NavSystem::Of(*world);
    nav.SetGrid(WalledGrid(40));
    nav.maxReplansPerFrame = static_cast<int>(state.range(1));
    const int n = static_cast<int>(state.range(0));
    std::vector<NavAgent*> agents;
    for (int i = 0; i < n; ++i) {
        auto& go = GameObject::Create("agent");
        // Cells are 2 units wide. With 200 agents the starts fill columns 0 to 7, left of the
        // first wall, and the goals lie in columns 35 to 39, right of the third, so every route
        // has to pass all three gaps.
        go.transform().setPosition({float(i % 8) * 2, 0, float(i / 8 % 40) * 2});
        auto& a = go.AddComponent<NavAgent>();
        a.speed = 3;
        a.SetDestination({78 - float(i % 5) * 2, 0, float((i * 7) % 40) * 2});
        agents.push_back(&a);
    }
    auto& blocker = GameObject::Create("blocker");
    blocker.transform().setPosition({20, 0, 40});
    auto& obstacle = blocker.AddComponent<NavObstacle>();
    obstacle.size = {2, 1, 2};
    world->Step(kFrame);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        obstacle.setEnabled(on);  // the walkable area changes: every agent plans again
        world->Step(kFrame);
    }
    int arrived = 0;
    for (auto* a : agents) arrived += a->hasArrived();
    state.counters["arrived"] = arrived;
}
// With a limit of 40, serving all 200 agents once takes at least 200 / 40 = 5 frames, while the
// obstacle toggles on each one.
BENCHMARK(AgentsReplan)->Args({200, 0})->Args({200, 40})->Unit(benchmark::kMicrosecond);

// Passing the gaps takes at least 36 + 33 + 33 + 3 = 105 cells of travel in z, against 39 on open
// ground. The grid never changes, so the counters taken from the last search stand for all of
// them.
void AStar40x40(benchmark::State& state) {
    const NavGrid grid = WalledGrid(40);
    GridPathfinder pf;
    size_t cells = 0;
    for (auto _ : state) {
        auto r = pf.FindPath(grid, {0, 0}, {39, 39});
        cells = r.cells.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["path"] = static_cast<double>(cells);
    state.counters["expanded"] = pf.lastExpanded();
}
BENCHMARK(AStar40x40)->Unit(benchmark::kMicrosecond);

// The goal is 39 columns and 32 rows away, so the route is neither a straight line nor a pure
// diagonal.
void AStarOpen40x40(benchmark::State& state) {
    NavGrid grid(40, 40);
    grid.SetAllWalkable(true);
    GridPathfinder pf;
    for (auto _ : state) benchmark::DoNotOptimize(pf.FindPath(grid, {0, 3}, {39, 35}));
    state.counters["expanded"] = pf.lastExpanded();
}
BENCHMARK(AStarOpen40x40)->Unit(benchmark::kMicrosecond);

void PhysicsFrame(benchmark::State& state) {
    auto world = NewWorld();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& go = GameObject::Create("cell");
        go.transform().setPosition({float(i % 20) * 2, 0, float(i / 20) * 2});
        // The ray casts below select this layer with the mask 1u << 8; changing one without the
        // other would make the rays miss the cells.
        go.setLayer(8);
        // Boxes 2 wide at a spacing of 2 meet edge to edge and form a closed 20 x 20 floor.
        go.AddComponent<BoxCollider>().size = {2, 0.6f, 2};
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        auto& go = GameObject::Create("piece");
        auto& s = go.AddComponent<SphereCollider>();
        s.isTrigger = true;
        movers.push_back(&go.transform());
    }
    world->Step(kFrame);
    uint64_t frame = 0;
    size_t hits = 0;
    for (auto _ : state) {
        // Movers jump 1 unit in x and 3 in z each frame, wrapping at 40, so their overlaps keep
        // changing. At frame 10, mover 3 is at x = 31 and z = 63 % 40 = 23.
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->setPosition({float((frame + i * 7) % 40), 0.5f, float((frame * 3 + i * 11) % 40)});
        for (int r = 0; r < 50; ++r) {
            // The same 50 rays are cast every frame, scattered by the factor 13: ray 45 falls at x
            // = 5, z = 585 % 40 = 25.
            const Ray down{{float(r % 40), 10, float((r * 13) % 40)}, {0, -1, 0}};
            hits += PhysicsSystem::Of(*world).RaycastAll(down, 100, 1u << 8).size();
        }
        world->Step(kFrame);
        ++frame;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(PhysicsFrame)->Name("Physics")->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

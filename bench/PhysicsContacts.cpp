// bench-modules: engine_physics
// The once-a-frame contact pass over N box colliders spread at a fixed density (about one in ten
// a trigger, every object moving a little each frame), with the sweep and with every pair tested.
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

void ContactPass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool sweep = state.range(1) != 0;
    engine::World world;
    world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    world.SetLocalClock(std::make_shared<engine::ManualLocalClock>());
    engine::PhysicsSystem::Of(world).setBroadPhase(sweep);
    std::mt19937 rng(7);
    // A square with about four colliders to each 10 x 10 cell of ground.
    const float side = 5.0f * std::sqrt(static_cast<float>(n));
    std::uniform_real_distribution<float> at(0, side), jiggle(-0.2f, 0.2f);
    std::vector<engine::Transform*> moving;
    for (int i = 0; i < n; ++i) {
        auto& go = engine::GameObject::Create("c" + std::to_string(i));
        go.transform().setPosition({at(rng), 0, at(rng)});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = {2, 1, 2};
        box.isTrigger = i % 10 == 0;
        moving.push_back(&go.transform());
    }
    world.Step(1.0 / 60);
    for (auto _ : state) {
        for (auto* t : moving) t->setPosition(t->position() + engine::Vec3{jiggle(rng), 0, jiggle(rng)});
        world.Step(1.0 / 60);
    }
    state.counters["colliders"] = n;
}
BENCHMARK(ContactPass)
    ->ArgNames({"n", "sweep"})
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

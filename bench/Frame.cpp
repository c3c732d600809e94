// The cost of the frame loop and of the event bus at the sizes a busy stage reaches.
// bench-modules: framework
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trackable.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    Spinner() { EnableUpdate(); }

protected:
    void Update() override { angle += 0.5f; }
};

// A cell that only holds state: it never asks for a per-frame update.
class Idle : public engine::Component {
public:
    float angle = 0;
};

// One World frame with `count` live components that each do a little work in Update.
void BM_WorldFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int perObject = static_cast<int>(state.range(1));
    engine::World world;
    world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    world.SetLocalClock(std::make_shared<engine::ManualLocalClock>());
    for (int i = 0; i < count / perObject; ++i) {
        auto& go = world.CreateObject("unit");
        for (int c = 0; c < perObject; ++c) go.AddComponent<Spinner>();
    }
    world.Step(1.0 / 60.0);  // Start
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.counters["components"] = static_cast<double>(world.liveComponentCount());
}
BENCHMARK(BM_WorldFrame)->Args({10000, 1})->Args({10000, 10})->Unit(benchmark::kMicrosecond);

// One World frame with 10,000 components that never asked to tick (and `ticking` that do).
void BM_WorldFrameIdle(benchmark::State& state) {
    const int ticking = static_cast<int>(state.range(0));
    engine::World world;
    world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    world.SetLocalClock(std::make_shared<engine::ManualLocalClock>());
    for (int i = 0; i < 10000; ++i) world.CreateObject("cell").AddComponent<Idle>();
    for (int i = 0; i < ticking; ++i) world.CreateObject("unit").AddComponent<Spinner>();
    world.Step(1.0 / 60.0);  // Start
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.counters["components"] = static_cast<double>(world.liveComponentCount());
}
BENCHMARK(BM_WorldFrameIdle)->Arg(0)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Listener : engine::Trackable {
    long sum = 0;
    void OnPlain() { ++sum; }
    void OnInt(int v) { sum += v; }
};

// 10,000 publishes of one key; `listeners` listeners on it.
void BM_EventCenterPublish10k(benchmark::State& state) {
    using net::quillfen::EventCenter;
    using net::quillfen::EventKey;
    EventCenter::ResetForTests();
    auto& bus = EventCenter::Instance();
    const int listeners = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Listener>> owners;
    for (int i = 0; i < listeners; ++i) {
        owners.push_back(std::make_unique<Listener>());
        bus.AddListener(EventKey::ArmyDie, owners.back().get(), &Listener::OnInt);
        bus.AddListener(EventKey::ReflashPlayerData, owners.back().get(), &Listener::OnPlain);
    }
    for (auto _ : state) {
        for (int i = 0; i < 5000; ++i) {
            bus.EventTrigger(EventKey::ArmyDie, i);
            bus.EventTrigger(EventKey::ReflashPlayerData);
        }
    }
    long total = 0;
    for (auto& o : owners) total += o->sum;
    benchmark::DoNotOptimize(total);
    EventCenter::ResetForTests();
}
BENCHMARK(BM_EventCenterPublish10k)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

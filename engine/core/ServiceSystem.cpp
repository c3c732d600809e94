/*
 * Keeps ticks sorted as they are inserted, so that a run only has to walk one snapshot from front
 * to back in the Services phase.
 */
#include "engine/core/ServiceSystem.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void ServiceSystem::Add(Action tick, int order) {
    // Sorted insertion through the copy-on-write list: rebuild with the new entry in place.
    auto current = ticks_.snapshot();
    std::vector<Entry> next(current->begin(), current->end());
    // upper_bound lands after equal orders: adding order 0 to 0, 0, 5 inserts at index 2.
    auto at = std::upper_bound(next.begin(), next.end(), order, [](int o, const Entry& e) { return o < e.order; });
    next.insert(at, Entry{std::move(tick), order});
    ticks_.Clear();
    for (auto& e : next) ticks_.Add(std::move(e));
}

// The 0 is only a filler, since Entry equality compares the tick alone.
bool ServiceSystem::Remove(const Action& tick) { return ticks_.RemoveLast(Entry{tick, 0}); }

size_t ServiceSystem::count() const { return ticks_.size(); }

void ServiceSystem::Run(FramePhase phase, World& world) {
    if (phase != FramePhase::Services) return;
    const auto snapshot = ticks_.snapshot();
    for (const auto& e : *snapshot) {
        if (!e.tick.alive()) continue;
        try {
            e.tick();
        } catch (const std::exception& ex) {
            Log::Error(std::string("服务每帧更新异常: ") + ex.what());
        }
    }
}

}  // namespace engine

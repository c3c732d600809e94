#pragma once
// Per-frame services that are not scene behaviours (a scheduler, a per-frame fan-out): each adds
// a tick here, and the ticks run in phase Services, after Start and before the components'
// Update, lowest order first, equal orders in the order they were added. A tick whose receiver
// is gone is skipped; a tick added during a run waits for the next frame.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"
#include "engine/core/System.h"

namespace engine {

class ServiceSystem final : public System {
public:
    void Add(Action tick, int order = 0);
    // False when the tick was not there.
    bool Remove(const Action& tick);
    size_t count() const;

    void Run(FramePhase phase, World& world) override;
    void Shutdown(World& world) override { ticks_.Clear(); }

private:
    struct Entry {
        Action tick;
        int order = 0;
        bool alive() const { return tick.alive(); }
        bool operator==(const Entry& other) const { return tick == other.tick; }
    };
    ListenerList<Entry> ticks_;  // kept sorted by order
};

}  // namespace engine

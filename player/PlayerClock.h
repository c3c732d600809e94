#pragma once
// The local date-time that every saved rule reads (daily resets, cool-downs, waits, stamps).
// The game uses the machine's clock; tests put a engine::ManualLocalClock in to let days pass.
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

class PlayerClock {
public:
    static engine::DateTime Now() { return Slot()->Now(); }
    // Null puts the machine's clock back.
    static void Set(std::shared_ptr<const engine::ILocalClock> clock) {
        Slot() = clock ? std::move(clock) : std::make_shared<engine::SystemLocalClock>();
    }

private:
    static std::shared_ptr<const engine::ILocalClock>& Slot() {
        static std::shared_ptr<const engine::ILocalClock> clock = std::make_shared<engine::SystemLocalClock>();
        return clock;
    }
};

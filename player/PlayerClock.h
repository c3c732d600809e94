#pragma once
// The local date-time that every saved rule reads (daily resets, cool-downs, waits, stamps): the
// running world's local clock, or the machine's when there is no world. Tests may put their own
// clock in front of both.
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

class PlayerClock {
public:
    static engine::DateTime Now() {
        if (const auto& clock = Override()) return clock->Now();
        if (engine::World::HasCurrent()) return engine::World::Current().localClock().Now();
        return engine::DateTime::SystemNow();
    }
    // A daily reset is due only when the calendar date moved forward past the stamp's: a clock
    // set back gives nothing, and a month later on the same day number still counts.
    static bool IsLaterDay(engine::DateTime now, engine::DateTime stamp) { return now.Date() > stamp.Date(); }
    // Null goes back to the world's (or the machine's) clock.
    static void Set(std::shared_ptr<const engine::ILocalClock> clock) { Override() = std::move(clock); }

private:
    static std::shared_ptr<const engine::ILocalClock>& Override() {
        static std::shared_ptr<const engine::ILocalClock> clock;
        return clock;
    }
};

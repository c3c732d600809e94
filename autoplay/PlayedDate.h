#pragma once
// The date of a bot's run: it stands still at the start and moves on with the game time played,
// so waits a player sits through (a hero's breakthrough, a chest's cool-down) end as the bot plays
// on, and a run with the same seed writes the same saves.
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

class PlayedDate final : public engine::ILocalClock {
public:
    // Starts from the world's date as it stands now.
    explicit PlayedDate(const engine::World& world)
        : world_(world), start_(world.localClock().Now()), from_(world.time().unscaledTime) {}
    engine::DateTime Now() const override { return start_.AddSeconds(world_.time().unscaledTime - from_); }

private:
    const engine::World& world_;
    engine::DateTime start_;
    double from_;
};

#include "engine/core/FixedStep.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

int FixedStep::Due(double wallSeconds) {
    if (!std::isfinite(wallSeconds) || wallSeconds < 0) wallSeconds = 0;
    pending_ += wallSeconds;
    // A hair under a whole step still counts, so that 1/60 s frames never skip one to rounding.
    int steps = static_cast<int>(std::floor(pending_ / kSeconds + 1e-6));
    if (steps > maxSteps_) {
        steps = maxSteps_;
        pending_ = 0;
        return steps;
    }
    pending_ -= steps * kSeconds;
    if (pending_ < 0) pending_ = 0;
    return steps;
}

int FixedStep::Advance(World& world, double wallSeconds, const std::function<void()>& beforeStep) {
    const int steps = Due(wallSeconds);
    for (int i = 0; i < steps; ++i) {
        if (beforeStep) beforeStep();
        world.Step(kSeconds);
    }
    return steps;
}

}  // namespace engine

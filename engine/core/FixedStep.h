#pragma once
// The window's frame clock: wall time between presented frames is gathered and spent in whole
// logical steps of 1/60 s, the same steps a headless run takes, so a session plays step for step
// alike with or without a window. A long stall (a debugger, a phone waking up) runs at most
// `maxStepsPerFrame` steps and drops the rest rather than racing to catch up.
#include <functional>

namespace engine {

class World;

class FixedStep {
public:
    static constexpr double kSeconds = 1.0 / 60.0;

    explicit FixedStep(int maxStepsPerFrame = 4) : maxSteps_(maxStepsPerFrame < 1 ? 1 : maxStepsPerFrame) {}

    // Adds the wall time since the last presented frame; the number of steps due now.
    int Due(double wallSeconds);
    // Runs the steps due for `wallSeconds` on `world`, calling `beforeStep` ahead of each (input,
    // a script); returns how many ran.
    int Advance(World& world, double wallSeconds, const std::function<void()>& beforeStep = {});

    double pending() const { return pending_; }

private:
    int maxSteps_;
    double pending_ = 0;
};

}  // namespace engine

#pragma once
// Frame time and the three clocks: the monotonic real clock (timer tasks), scaled game time
// (Time::time) and the local date-time (saves, daily resets). Tests replace the clocks.
#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled, clamped to maximumDeltaTime
    float unscaledDeltaTime = 0;
    float timeScale = 1;          // 0 freezes scaled time
    double time = 0;              // scaled seconds since the world started
    double unscaledTime = 0;
    uint64_t frameCount = 0;      // frames begun so far
    float maximumDeltaTime = 1.0f / 3.0f;
};

class IRealClock {
public:
    virtual ~IRealClock() = default;
    virtual int64_t NowMilliseconds() const = 0;  // monotonic
    // Told of every frame's real step; a wall clock ignores it.
    virtual void OnFrame(double unscaledSeconds) {}
};

class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemRealClock final : public IRealClock {
public:
    int64_t NowMilliseconds() const override;
};

class SystemLocalClock final : public ILocalClock {
public:
    DateTime Now() const override { return DateTime::SystemNow(); }
};

// A real clock that moves only when told; the world advances it by each frame's step when
// `followFrames` is set (headless runs and tests), which makes timer tasks reproducible.
class ManualRealClock final : public IRealClock {
public:
    explicit ManualRealClock(bool followFrames = true, int64_t startMs = 0)
        : followFrames_(followFrames), nowUs_(startMs * 1000) {}
    int64_t NowMilliseconds() const override { return nowUs_ / 1000; }
    void AdvanceMilliseconds(int64_t ms) { nowUs_ += ms * 1000; }
    void AdvanceSeconds(double s) { nowUs_ += static_cast<int64_t>(s * 1e6 + 0.5); }
    bool followFrames() const { return followFrames_; }
    void OnFrame(double unscaledSeconds) override {
        if (followFrames_) AdvanceSeconds(unscaledSeconds);
    }

private:
    bool followFrames_;
    int64_t nowUs_;
};

class ManualLocalClock final : public ILocalClock {
public:
    explicit ManualLocalClock(DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void AdvanceSeconds(double s) { now_ = now_.AddSeconds(s); }
    void AdvanceDays(int d) { now_ = now_.AddDays(d); }

private:
    DateTime now_;
};

}  // namespace engine

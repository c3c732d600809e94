#pragma once
// Writes durations as clock text for countdowns and cool-downs: 75 s -> "01:15",
// 3725 s -> "01:02:05". Minutes of 100 or more are written in full ("100:00").
#include <string>

#include "framework/core/SingletonBase.h"
#include "framework/timer/TimeUnit.h"

namespace net::quillfen {

class TimeFormateTools : public SingletonBase<TimeFormateTools> {
public:
    // `maxIndex` 3: hours, minutes and seconds; 2: minutes and seconds; 1: whole seconds; any
    // other value: "". A negative (already expired) or non-finite duration reads as zero.
    std::string FormateTime(float time, TimeUnit timeUnit, int maxIndex);

protected:
    void Init() override;

private:
    friend class SingletonBase<TimeFormateTools>;
    TimeFormateTools() = default;
    void AppendMinutesAndSeconds(double t);

    std::string builder_;  // reused by every call
};

}  // namespace net::quillfen

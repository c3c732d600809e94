#pragma once
// Units of timer delays. UnSet takes the delay as milliseconds unchanged.
#include <cstdint>

namespace net::quillfen {

enum class TimeUnit : int32_t {
    MilliSecond = 0,
    Second = 1,
    Minute = 2,
    Hour = 3,
    Day = 4,
    UnSet = 5,
};

constexpr double ToMilliseconds(double delay, TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Second: return delay * 1000.0;
        case TimeUnit::Minute: return delay * 60000.0;
        case TimeUnit::Hour: return delay * 3600000.0;
        case TimeUnit::Day: return delay * 86400000.0;
        case TimeUnit::MilliSecond:
        case TimeUnit::UnSet:
        default: return delay;
    }
}

}  // namespace net::quillfen

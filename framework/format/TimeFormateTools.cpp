/*
 * Converts a duration to seconds, turns negative values into zero, then builds the text from the
 * largest field down. All calls share builder_, which is cleared at the start and returned as a
 * copy, so calls must not overlap between threads.
 */
#include "framework/format/TimeFormateTools.h"

#include <cmath>
#include <cstdint>

namespace net::quillfen {
namespace {

// Truncation toward zero that cannot overflow: t is clamped to about 68 years of seconds.
int64_t Trunc(double t) { return static_cast<int64_t>(std::min(t, 2.0e9)); }

void AppendTwoDigits(std::string& out, int64_t v) {
    if (v < 10) out += '0';
    out += std::to_string(v);
}

}  // namespace

void TimeFormateTools::Init() { builder_.reserve(16); }

void TimeFormateTools::AppendMinutesAndSeconds(double t) {
    // Under 600 seconds the minutes have one digit and need a leading zero: 599 gives "09:59".
    if (Trunc(t) < 600) builder_ += '0';
    const int64_t m = Trunc(t) / 60;
    builder_ += std::to_string(m);
    builder_ += ':';
    AppendTwoDigits(builder_, Trunc(t - 60.0 * m));
}

std::string TimeFormateTools::FormateTime(float time, TimeUnit timeUnit, int maxIndex) {
    builder_.clear();
    double t;
    switch (timeUnit) {
        case TimeUnit::MilliSecond: t = time / 1000.0f; break;
        case TimeUnit::Second: t = time; break;
        case TimeUnit::Minute: t = time * 60.0f; break;
        case TimeUnit::Hour: t = time * 3600.0f; break;
        case TimeUnit::Day: t = time * 86400.0f; break;
        default: t = 0; break;
    }
    // Expired cool-downs arrive a few milliseconds below zero; without this they would read
    // "00:0-5".
    if (!(t > 0) || !std::isfinite(t)) t = t > 0 ? 2.0e9 : 0;
    switch (maxIndex) {
        case 3: {
            const int64_t h = Trunc(t / 3600.0);
            AppendTwoDigits(builder_, h);
            builder_ += ':';
            // Only the remainder after whole hours is passed on: 3725 s gives h = 1 and leaves 125
            // s, which is written as "02:05".
            AppendMinutesAndSeconds(t - 3600.0 * h);
            break;
        }
        case 2: AppendMinutesAndSeconds(t); break;
        case 1: builder_ += std::to_string(Trunc(t)); break;
        default: break;
    }
    return builder_;
}

}  // namespace net::quillfen

#pragma once
// A local date-time: 100 ns ticks since 0001-01-01T00:00:00 on the wall clock, plus the UTC offset
// in force then. Saves store it as ISO 8601 text with the offset; year 1 and 9999-12-31 round-trip.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    static DateTime FromTicks(int64_t ticks, int offsetMinutes = 0);
    // Out-of-range fields clamp into the valid calendar rather than wrapping.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, int offsetMinutes = 0);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }

    int64_t ticks() const { return ticks_; }
    int offsetMinutes() const { return offset_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / (TicksPerSecond * 3600) % 24); }
    int minute() const { return static_cast<int>(ticks_ / (TicksPerSecond * 60) % 60); }
    int second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1000); }
    int dayOfYear() const;  // 1-based
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TicksPerDay, offset_); }

    // Saturates at the calendar's ends.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(double(days) * 86400.0); }
    // Wall-clock difference in seconds (offsets ignored: both are local times).
    double SecondsSince(const DateTime& earlier) const { return double(ticks_ - earlier.ticks_) / TicksPerSecond; }

    // "2026-12-22T23:25:28.0000000+08:00"
    std::string ToIso8601() const;
    // Accepts "YYYY-MM-DD", "YYYY-MM-DDThh:mm[:ss[.fffffff]]" with "Z", "+hh:mm", "-hh:mm" or no zone.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    // Compares wall-clock ticks only, as local times of one device do.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

    // The machine's local time now.
    static DateTime SystemNow();

private:
    int64_t ticks_ = 0;
    int offset_ = 0;
};

}  // namespace engine

/*
 * Converts between tick counts, calendar fields and ISO 8601 text. The ticks count clock time from
 * 0001-01-01, and the UTC offset is carried and printed beside them without being added in.
 * FromCivil reaches ticks through DaysFromCivil, and the date accessors come back through
 * CivilFromDays, with kEpochDays shifting between day numbers based on 1970 and on year 1.
 * FromCivil clamps fields that are out of range, whereas ParseIso8601 rejects them.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day comes last: 29 February 2000 belongs to y = 1999.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted to round down: y = -1
    // gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing: doe 1460, the leap day ending the fourth year,
    // gives 1459 / 365 = 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Reverses the month formula above: doy 31 gives 157 / 153 = 1, which is April, and the next
    // line makes it day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the previous March-based year, so they get the year
    // back.
    y = static_cast<int>(yy + (m <= 2));
}
const int64_t kEpochDays = DaysFromCivil(1, 1, 1);  // 0001-01-01 relative to 1970

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

DateTime DateTime::FromTicks(int64_t ticks, int offsetMinutes) {
    DateTime t;
    t.ticks_ = std::clamp<int64_t>(ticks, 0, MaxTicks);
    t.offset_ = std::clamp(offsetMinutes, -14 * 60, 14 * 60);
    return t;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             int offsetMinutes) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped, as DaysInMonth indexes a table by month; 31
    // February 2023 becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    const int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) - kEpochDays;
    const int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return FromTicks(secs * TicksPerSecond + int64_t(millisecond) * 10'000, offsetMinutes);
}

int DateTime::year() const { int y, m, d; CivilFromDays(ticks_ / TicksPerDay + kEpochDays, y, m, d); return y; }
int DateTime::month() const { int y, m, d; CivilFromDays(ticks_ / TicksPerDay + kEpochDays, y, m, d); return m; }
int DateTime::day() const { int y, m, d; CivilFromDays(ticks_ / TicksPerDay + kEpochDays, y, m, d); return d; }
int DateTime::dayOfYear() const {
    const int64_t days = ticks_ / TicksPerDay + kEpochDays;
    return static_cast<int>(days - DaysFromCivil(year(), 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * double(TicksPerSecond));
    const double target = double(ticks_) + delta;
    // Written as a negation so that NaN also ends at tick 0 and never reaches the integer cast.
    if (!(target > 0)) return FromTicks(0, offset_);
    if (target >= double(MaxTicks)) return FromTicks(MaxTicks, offset_);
    // The double sum serves only the range checks; adding in integers keeps low digits that a
    // double of this size would lose.
    return FromTicks(ticks_ + static_cast<int64_t>(delta), offset_);
}

std::string DateTime::ToIso8601() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay + kEpochDays, y, m, d);
    const long long frac = ticks_ % TicksPerSecond;
    // The sign is printed apart from the digits, so -90 minutes comes out as -01:30.
    const int off = offset_ < 0 ? -offset_ : offset_;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", y, m, d, hour(), minute(),
                  second(), frac, offset_ < 0 ? '-' : '+', off / 60, off % 60);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
    size_t i = 0;
    auto digits = [&](int n, int& out) {
        if (i + size_t(n) > s.size()) return false;
        out = 0;
        for (int k = 0; k < n; ++k) {
            const char c = s[i + size_t(k)];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        i += size_t(n);
        return true;
    };
    // Moves on only when the character matches, so it can also probe for optional parts.
    auto expect = [&](char c) { return i < s.size() && s[i] == c ? (++i, true) : false; };
    int y, mo, d, h = 0, mi = 0, sec = 0, offset = 0;
    int64_t frac = 0;
    if (!digits(4, y) || !expect('-') || !digits(2, mo) || !expect('-') || !digits(2, d)) return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    if (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
        ++i;
        if (!digits(2, h) || !expect(':') || !digits(2, mi)) return std::nullopt;
        if (expect(':')) {
            if (!digits(2, sec)) return std::nullopt;
            if (expect('.')) {
                int n = 0;
                while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                    // Digits past the seventh are read but dropped; shorter fractions are padded
                    // below, so .5 becomes 5000000 ticks.
                    if (n < 7) frac = frac * 10 + (s[i] - '0');
                    ++n, ++i;
                }
                if (n == 0) return std::nullopt;
                for (; n < 7; ++n) frac *= 10;
            }
        }
        if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
        // Z leaves the offset at 0, the same as giving none.
        if (expect('Z')) {
        } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            const int sign = s[i++] == '-' ? -1 : 1;
            int oh, om = 0;
            if (!digits(2, oh)) return std::nullopt;
            // Takes +08:00, +0800 and +08 alike, but a colon must be followed by two digits.
            if (expect(':')) { if (!digits(2, om)) return std::nullopt; }
            else if (i < s.size() && !digits(2, om)) return std::nullopt;
            if (oh > 14 || om > 59) return std::nullopt;
            offset = sign * (oh * 60 + om);
        }
    }
    // Text left over after the last recognised part makes the whole string invalid.
    if (i != s.size()) return std::nullopt;
    DateTime t = FromCivil(y, mo, d, h, mi, sec, 0, offset);
    // Added as ticks because FromCivil takes whole milliseconds and would lose the last four of
    // the seven digits.
    t.ticks_ += frac;
    return t;
}

DateTime DateTime::SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t tt = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&tt, &local);
    const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // tm counts years from 1900 and months from 0, and tm_gmtoff is in seconds east of UTC, so
    // 28800 becomes 480 minutes.
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec, ms, static_cast<int>(local.tm_gmtoff / 60));
}

}  // namespace engine

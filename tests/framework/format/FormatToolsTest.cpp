/*
 * Checks two table-driven formatters that turn numbers into short display text. Each row holds an
 * input and the exact string expected, so a change in rounding, unit choice or padding shows up as
 * a single failing row. Both tools are reached through their shared instances, and a failure
 * message prints the input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/format/GoldFormatTools.h"
#include "framework/format/TimeFormateTools.h"

namespace net::quillfen {
namespace {

struct GoldCase { int64_t count; std::string text; };

TEST(GoldFormatTools, Table) {
    // Shortening starts at 100000, so 99999 keeps its digits while 100000 / 1000 gives 100.00K.
    // 999999 stays in K although two decimals round 999.999 up to 1000.00. Negative counts are
    // printed in full.
    const GoldCase cases[] = {
        {0, "0"}, {-5, "-5"}, {99999, "99999"},
        {100000, "100.00K"}, {123456, "123.46K"}, {999999, "1000.00K"},
        {1000000, "1.00M"}, {2500000, "2.50M"}, {123456789, "123.46M"},
        // 999999999 rounds to 1e9 as a float, so it is already billions.
        {999999999, "1.00B"}, {1000000000, "1.00B"}, {4200000000000LL, "4.20T"},
        {1000000000000000LL, "1.00P"}, {999999999999999999LL, "1000.00P"}, {1000000000000000000LL, "1.00E"},
        {std::numeric_limits<int64_t>::max(), "9.22E"},
        {std::numeric_limits<int64_t>::min(), std::to_string(std::numeric_limits<int64_t>::min())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoldFormatTools::Instance().GetNumberFormat(c.count), c.text) << c.count;
}

struct TimeCase { float time; TimeUnit unit; int maxIndex; const char* text; };

TEST(TimeFormateTools, Table) {
    // maxIndex is the number of fields: 3725 s with three is 1 h, 2 min, 5 s. Fractions are cut,
    // not rounded, so 59.9 gives 00:59. The leading field may outgrow two digits (6000 s is
    // 100:00), and field counts of 0 and 4 give empty text.
    const TimeCase cases[] = {
        {75, TimeUnit::Second, 2, "01:15"},
        {3725, TimeUnit::Second, 3, "01:02:05"},
        {59.9f, TimeUnit::Second, 2, "00:59"},
        {600, TimeUnit::Second, 2, "10:00"},
        {599.99f, TimeUnit::Second, 2, "09:59"},
        {6000, TimeUnit::Second, 2, "100:00"},
        {0, TimeUnit::Second, 2, "00:00"},
        {9, TimeUnit::Second, 3, "00:00:09"},
        {36000 + 61, TimeUnit::Second, 3, "10:01:01"},
        {180, TimeUnit::Second, 1, "180"},
        {75500, TimeUnit::MilliSecond, 2, "01:15"},
        {2.5f, TimeUnit::Minute, 2, "02:30"},
        {1.5f, TimeUnit::Hour, 3, "01:30:00"},
        {1, TimeUnit::Day, 3, "24:00:00"},
        {75, TimeUnit::UnSet, 2, "00:00"},
        {75, TimeUnit::Second, 0, ""},
        {75, TimeUnit::Second, 4, ""},
        // An expired cool-down, slightly below zero, reads as zero rather than "00:0-5".
        {-5, TimeUnit::Second, 2, "00:00"},
        {-0.004f, TimeUnit::Second, 3, "00:00:00"},
        {-3, TimeUnit::Second, 1, "0"},
        {std::numeric_limits<float>::quiet_NaN(), TimeUnit::Second, 2, "00:00"},
    };
    auto& tools = TimeFormateTools::Instance();
    for (const auto& c : cases)
        EXPECT_EQ(tools.FormateTime(c.time, c.unit, c.maxIndex), c.text)
            << c.time << " unit " << static_cast<int>(c.unit) << " max " << c.maxIndex;
    // Huge values stay digits, never overflowed garbage.
    const std::string big = tools.FormateTime(std::numeric_limits<float>::infinity(), TimeUnit::Second, 2);
    // Only the missing minus sign is checked, since infinity has no exact digits to compare with.
    EXPECT_EQ(big.find('-'), std::string::npos) << big;
}

}  // namespace
}  // namespace net::quillfen

/*
 * Checks DateTime's ISO 8601 text, its parsing and its arithmetic. Values are written out and read
 * back, a table of texts is parsed or refused, and sums near the limits are clamped. A refused
 * text gives an empty optional rather than an error value.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

using engine::DateTime;

TEST(DateTimeTest, IsoRoundTrips) {
    // Covers both ends of the range, a positive offset with milliseconds, and a leap day with a
    // negative offset of -330 minutes, where the sign must also hold for the half hour.
    const DateTime cases[] = {
        DateTime::MinValue(),
        DateTime::MaxValue(),
        DateTime::FromCivil(2026, 12, 22, 23, 25, 28, 123, 8 * 60),
        DateTime::FromCivil(2024, 2, 29, 0, 0, 0, 0, -5 * 60 - 30),
    };
    for (const auto& t : cases) {
        const auto text = t.ToIso8601();
        auto back = DateTime::ParseIso8601(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->ticks(), t.ticks()) << text;
        // Checked apart from the ticks, as a lost offset need not show in them.
        EXPECT_EQ(back->offsetMinutes(), t.offsetMinutes()) << text;
    }
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00.0000000+00:00");
}

TEST(DateTimeTest, ParsesCommonFormsAndRejectsGarbage) {
    // Rows for refused texts leave the numbers out; they become zero and are not read.
    struct Case { const char* text; bool ok; int y, mo, d, h, mi, s; };
    const Case cases[] = {
        {"2026-01-02", true, 2026, 1, 2, 0, 0, 0},
        {"2026-01-02T03:04", true, 2026, 1, 2, 3, 4, 0},
        {"2026-01-02T03:04:05Z", true, 2026, 1, 2, 3, 4, 5},
        {"2026-01-02T03:04:05.5+08:00", true, 2026, 1, 2, 3, 4, 5},
        {"2026-01-02 03:04:05", true, 2026, 1, 2, 3, 4, 5},
        {"2026-02-30", false}, {"2026-13-01", false}, {"", false}, {"2026-01-02T25:00", false},
        {"2026-01-02T03:04:05+08:00junk", false}, {"abcd-ef-gh", false},
    };
    for (const auto& c : cases) {
        auto t = DateTime::ParseIso8601(c.text);
        // Stops here on a mismatch, so the optional is not dereferenced while empty.
        ASSERT_EQ(t.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(t->year(), c.y);
        EXPECT_EQ(t->month(), c.mo);
        EXPECT_EQ(t->day(), c.d);
        // The hour is the one written in the text: "03:04:05.5+08:00" gives 3, not the UTC hour.
        EXPECT_EQ(t->hour(), c.h);
        EXPECT_EQ(t->minute(), c.mi);
        EXPECT_EQ(t->second(), c.s);
    }
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheEnds) {
    // Going past an end returns that end, so nothing overflows.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-5), DateTime::MinValue());
    auto t = DateTime::FromCivil(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(t.AddSeconds(3600).year(), 2027);
    // 23:00 plus 3600 s is midnight on 1 January 2027, and days of the year count from 1.
    EXPECT_EQ(t.AddSeconds(3600).dayOfYear(), 1);
    EXPECT_EQ(t.Date().hour(), 0);
    EXPECT_DOUBLE_EQ(t.AddDays(2).SecondsSince(t), 2 * 86400.0);
}

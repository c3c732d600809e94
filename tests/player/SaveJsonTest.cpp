/*
 * Checks how save_json turns records into text and back, using a Sample record with one member for
 * each kind of value under test. Fields names the members to a visitor, and the same listing
 * serves ToText and FromText. Damage inside a record costs only the damaged value and is noted in
 * Problems, while text whose outer shape is wrong gives no record at all.
 */
#include "player/SaveJson.h"

#include <gtest/gtest.h>

#include <map>

namespace {

enum class Mode : int32_t { A = 1, B = 2 };

struct Inner {
    int id = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
    }
};

struct Sample {
    std::map<int, bool> passed;
    int64_t total = 0;
    // A default other than 0 shows whether a missing or damaged member keeps its initial value or
    // is merely zeroed.
    int small = 7;
    bool flag = false;
    float rate = 0;
    Mode mode = Mode::A;
    engine::DateTime when;
    std::vector<int> ids;
    std::vector<Inner> items;
    std::map<std::string, int> counts;
    // The order of these calls is the order of the keys in the text, which the first test compares
    // exactly.
    template <class V>
    void Fields(V& v) {
        v("passed", passed);
        v("total", total);
        v("small", small);
        v("flag", flag);
        v("rate", rate);
        v("mode", mode);
        v("when", when);
        v("ids", ids);
        v("items", items);
        v("counts", counts);
    }
};

// For texts that must be accepted, damaged or not. A refusal is recorded as a failure, and the
// default Sample lets the caller's remaining checks run.
Sample Parse(std::string_view text, save_json::Problems& problems) {
    auto parsed = save_json::FromText<Sample>(text, problems);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(Sample{});
}

}  // namespace

TEST(SaveJson, WritesCompactInDeclarationOrderAndReadsItBack) {
    Sample s;
    // Entered out of order: the map sorts its keys as numbers, so "5" is written before "102",
    // which sorting as text would reverse.
    s.passed = {{102, true}, {5, true}};
    s.total = 9'007'199'254'740'993;  // not representable as a double
    s.flag = true;
    s.rate = 0.5f;
    s.mode = Mode::B;
    // The offset is in minutes, so 480 is written as +08:00.
    s.when = engine::DateTime::FromCivil(2026, 12, 22, 23, 5, 6, 0, 480);
    s.ids = {3, 1};
    s.items = {{1, "金币"}};
    s.counts = {{"box", 3}};
    std::string text = save_json::ToText(s);
    EXPECT_EQ(text,
              "{\"passed\":{\"5\":true,\"102\":true},\"total\":9007199254740993,\"small\":7,\"flag\":true,"
              "\"rate\":0.5,\"mode\":2,\"when\":\"2026-12-22T23:05:06.0000000+08:00\",\"ids\":[3,1],"
              "\"items\":[{\"id\":1,\"name\":\"金币\"}],\"counts\":{\"box\":3}}");
    save_json::Problems problems;
    Sample back = Parse(text, problems);
    EXPECT_TRUE(problems.items.empty());
    // Writing the copy again compares every listed member at once, without an equality operator on
    // Sample.
    EXPECT_EQ(save_json::ToText(back), text);
    EXPECT_EQ(back.total, 9'007'199'254'740'993);
    EXPECT_EQ(back.when.offsetMinutes(), 480);
}

TEST(SaveJson, DateTimesAtTheCalendarEndsRoundTrip) {
    // The offsets are +14:00 and -12:00. Taking 840 minutes from tick 0, or adding 720 to the last
    // tick, leaves the calendar's range, so a reader that shifts by the offset on the way would
    // fail here.
    for (engine::DateTime t : {engine::DateTime::MinValue(), engine::DateTime::MaxValue(),
                               engine::DateTime::FromTicks(0, 840), engine::DateTime::FromTicks(engine::DateTime::MaxTicks, -720)}) {
        Sample s;
        s.when = t;
        save_json::Problems problems;
        Sample back = Parse(save_json::ToText(s), problems);
        EXPECT_EQ(back.when.ticks(), t.ticks()) << t.ToIso8601();
        EXPECT_EQ(back.when.offsetMinutes(), t.offsetMinutes());
        EXPECT_TRUE(problems.items.empty()) << t.ToIso8601();
    }
}

TEST(SaveJson, DamagedMembersTakeDefaultsAndAreReported) {
    struct Case {
        const char* text;
        // Counted per bad value, not per member: in the "passed" case the key "x" and the value
        // "yes" make 2. A null in place of a whole list or map counts 0, but a null inside a list
        // counts 1. An unknown member is skipped without a report.
        size_t problems;
    };
    // Each case damages one thing; the rest of the record must survive.
    const Case cases[] = {
        {R"({"total":12,"unknown":[1,2],"flag":true})", 0},
        {R"({"total":"12","flag":true})", 1},
        {R"({"total":12.5,"flag":true})", 1},
        {R"({"small":4294967296,"flag":true})", 1},
        {R"({"passed":{"1":true,"x":true,"2":"yes"},"flag":true})", 2},
        {R"({"ids":[1,"2",null,3],"flag":true})", 2},
        {R"({"items":[{"id":1},null,5,{"id":"2","name":"b"}],"flag":true})", 3},
        {R"({"ids":null,"items":null,"passed":null,"flag":true})", 0},
        {R"({"when":"not a date","flag":true})", 1},
        {R"({"when":"2026-01-02","flag":true})", 0},
        {R"({"when":"2026-01-02T03:04:05Z","flag":true})", 0},
        {R"({"counts":[1],"flag":true})", 1},
        {R"({"flag":1})", 1},
    };
    for (const Case& c : cases) {
        save_json::Problems problems;
        Sample s = Parse(c.text, problems);
        EXPECT_EQ(problems.items.size(), c.problems) << c.text;
        // Leaves out the one case that damages flag itself.
        if (std::string_view(c.text).find("\"flag\":true") != std::string_view::npos) {
            EXPECT_TRUE(s.flag) << c.text;
        }
    }
    save_json::Problems problems;
    // Bad entries are dropped and the rest close up, so ids becomes 1, 3; "-3" is a valid key, and
    // the unreadable date falls back to MinValue.
    Sample s = Parse(R"({"passed":{"1":true,"x":true,"-3":false},"ids":[1,"2",3],"when":"bad"})", problems);
    EXPECT_EQ(s.passed, (std::map<int, bool>{{1, true}, {-3, false}}));
    EXPECT_EQ(s.ids, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.when, engine::DateTime::MinValue());
    EXPECT_EQ(s.small, 7);
}

TEST(SaveJson, TextThatIsNotTheRecordIsRefusedWhole) {
    // Empty and cut-off text, other JSON types at the top, and a stray brace after a complete
    // object.
    for (const char* text : {"", "{", "{\"total\":1", "[]", "42", "\"x\"", "null", "{\"a\":1}}"}) {
        save_json::Problems problems;
        EXPECT_FALSE(save_json::FromText<Sample>(text, problems).has_value()) << text;
    }
    save_json::Problems problems;
    // The outer shape follows the type asked for: a list needs an array, and an empty one is a
    // valid result.
    EXPECT_FALSE(save_json::FromText<std::vector<Inner>>("{}", problems).has_value());
    EXPECT_TRUE(save_json::FromText<std::vector<Inner>>("[]", problems).has_value());
}

/*
 * Checks how plain structs are read from and written to JSON through a Fields template that pairs
 * each listed member with its key. Text goes through FromText, or an already parsed document
 * through Read, and the tests then compare the struct and the errors that engine::LogCapture
 * collected; ToText covers the way back. Sample gathers the field kinds in one struct, while two
 * parameterized suites feed in wrong members and broken text. Where errors are counted, the
 * capture is created before the call it watches.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace {

enum class Quality : int { A = 1, S = 4 };

struct Skill {
    int ID = 0;
    float CD = 0;
    // The same list serves reading and writing; the visitor passed as V decides which of the two
    // happens.
    template <class V> void Fields(V& v) { v("ID", ID); v("CD", CD); }
};

// Several defaults are deliberately not zero or empty (7, 1.5, "default", 42), so a member that
// was left alone can be told from one that was read as zero.
struct Sample {
    int id = 7;
    int64_t totalXP = 0;
    float hp = 1.5f;
    double ratio = 0;
    bool flag = false;
    std::string name = "default";
    Quality quality = Quality::A;
    std::vector<int> ids;
    std::vector<std::vector<int>> grid;
    std::map<int, bool> owned;
    std::map<std::string, int> counters;
    engine::DateTime when;
    Skill skill;
    std::vector<Skill> skills;
    std::optional<int> maybe;
    int notListed = 42;  // excluded from JSON by not being listed
    // The quoted key is what counts in the text, not the C++ name: id is stored as "Id" and hp as
    // "HP". The order of the calls is also the order in which ToText writes the members.
    template <class V> void Fields(V& v) {
        v("Id", id); v("totalXP", totalXP); v("HP", hp); v("ratio", ratio); v("flag", flag);
        v("name", name); v("quality", quality); v("ids", ids); v("grid", grid); v("owned", owned);
        v("counters", counters); v("when", when); v("skill", skill); v("skills", skills); v("maybe", maybe);
    }
};

TEST(JsonBinding, ReadsEveryKindOfField) {
    engine::LogCapture log;
    // Beyond the plain values, the text has a whole number for the float HP, integer map keys in
    // quotes, and two keys that Fields does not list, one of them with a nested value. None of
    // this may log an error.
    auto s = engine::json::FromText<Sample>(R"({
        "Id": 3, "totalXP": 9223372036854775807, "HP": 2, "ratio": 0.25, "flag": true,
        "name": "小猫英雄", "quality": 4, "ids": [1, 2, 3], "grid": [[1, 0], [0, 1]],
        "owned": {"8010": true, "-5": false}, "counters": {"GetHero": 2},
        "when": "2026-12-22T23:25:28.5+08:00", "skill": {"ID": 11, "CD": 2.5},
        "skills": [{"ID": 1}, {"CD": 3}], "maybe": 5, "notListed": 1, "unknown": [1, {"x": 2}]
    })", "sample");
    ASSERT_TRUE(s);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(s->id, 3);
    // A double would round this value up to 2^63, so the check holds only if 64-bit integers are
    // read without passing through floating point.
    EXPECT_EQ(s->totalXP, INT64_MAX);
    EXPECT_FLOAT_EQ(s->hp, 2.0f);
    EXPECT_DOUBLE_EQ(s->ratio, 0.25);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->name, "小猫英雄");
    EXPECT_EQ(s->quality, Quality::S);
    EXPECT_EQ(s->ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s->grid, (std::vector<std::vector<int>>{{1, 0}, {0, 1}}));
    EXPECT_EQ(s->owned, (std::map<int, bool>{{-5, false}, {8010, true}}));
    EXPECT_EQ(s->counters.at("GetHero"), 2);
    EXPECT_EQ(s->when.hour(), 23);
    // +08:00 is 8 * 60 = 480 minutes. The hour above stays 23, the local one, and is not turned
    // into 15 in UTC.
    EXPECT_EQ(s->when.offsetMinutes(), 480);
    EXPECT_EQ(s->skill.ID, 11);
    ASSERT_EQ(s->skills.size(), 2u);
    // The second element gives only CD, so ID keeps the default of a new Skill.
    EXPECT_EQ(s->skills[1].ID, 0);
    EXPECT_FLOAT_EQ(s->skills[1].CD, 3.0f);
    EXPECT_EQ(s->maybe, 5);
    EXPECT_EQ(s->notListed, 42);
}

// A null counts as a missing member, not as a wrong type: the name stays "default" and nothing is
// logged.
TEST(JsonBinding, MissingAndNullMembersKeepDefaults) {
    engine::LogCapture log;
    auto s = engine::json::FromText<Sample>(R"({"name": null, "ids": null})", "sample");
    ASSERT_TRUE(s);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(s->id, 7);
    EXPECT_EQ(s->name, "default");
    EXPECT_FLOAT_EQ(s->hp, 1.5f);
    EXPECT_TRUE(s->ids.empty());
    EXPECT_FALSE(s->maybe);
}

// One wrong member: that field keeps its default, one error line names it, the rest is read.
struct BadMemberCase {
    const char* json;
    // Nested places are written as a path: a dot before a struct member, [n] counted from zero for
    // a list element, ["key"] for a map entry.
    const char* member;  // expected in the message
};
class JsonBadMember : public ::testing::TestWithParam<BadMemberCase> {};

TEST_P(JsonBadMember, KeepsDefaultAndNamesTheMember) {
    engine::LogCapture log;
    Sample s;
    // Read fills an existing struct, so a value set beforehand must survive. In the case where
    // "name" is 5, this also shows that the current value is kept and the default is not put back.
    s.name = "keep";
    auto doc = nlohmann::json::parse(GetParam().json);
    // False means that some member was wrong, not that nothing was read: flag is still filled in
    // below.
    EXPECT_FALSE(engine::json::Read(doc, s, "Json/sample"));
    EXPECT_EQ(log.ErrorCount(), 1);
    // ASSERT ends the test here if the count is off, because lines()[0] on an empty list would be
    // out of range.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("Json/sample"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(GetParam().member), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(s.name, "keep");
    EXPECT_TRUE(s.flag);  // every case also sets flag correctly
}

// The less obvious refusals: 2.5 has a fraction, 3000000000 is above the int limit of 2147483647,
// true is not taken as the number 1 for "maybe", "abc" cannot become an int key, and an enum is
// read from its number, not from its name.
INSTANTIATE_TEST_SUITE_P(Cases, JsonBadMember, ::testing::Values(
    BadMemberCase{R"({"flag": true, "Id": "three"})", "Id"},
    BadMemberCase{R"({"flag": true, "Id": 2.5})", "Id"},
    BadMemberCase{R"({"flag": true, "Id": 3000000000})", "Id"},
    BadMemberCase{R"({"flag": true, "HP": "1"})", "HP"},
    BadMemberCase{R"({"flag": true, "name": 5})", "name"},
    BadMemberCase{R"({"flag": true, "counters": {"a": "b"}})", "counters[\"a\"]"},
    BadMemberCase{R"({"flag": true, "maybe": true})", "maybe"},
    BadMemberCase{R"({"flag": true, "ids": [1, "x", 3]})", "ids[1]"},
    BadMemberCase{R"({"flag": true, "grid": [[1], 2]})", "grid[1]"},
    BadMemberCase{R"({"flag": true, "owned": {"abc": true}})", "owned[\"abc\"]"},
    BadMemberCase{R"({"flag": true, "when": "yesterday"})", "when"},
    BadMemberCase{R"({"flag": true, "skill": {"CD": []}})", "skill.CD"},
    BadMemberCase{R"({"flag": true, "skills": [{}, {"ID": false}]})", "skills[1].ID"},
    BadMemberCase{R"({"flag": true, "quality": "S"})", "quality"}));

struct Ints {
    int32_t i32 = 0; int64_t i64 = 0; uint32_t u32 = 0;
    template <class V> void Fields(V& v) { v("i32", i32); v("i64", i64); v("u32", u32); }
};

TEST(JsonBinding, IntegerEdges) {
    engine::LogCapture log;
    // One object is reused for the three reads, so the later checks also show which values carry
    // over from the earlier ones.
    Ints n;
    EXPECT_TRUE(engine::json::Read(nlohmann::json::parse(
        R"({"i32": -2147483648, "i64": -9223372036854775808, "u32": 4294967295})"), n));
    EXPECT_EQ(n.i32, INT32_MIN);
    EXPECT_EQ(n.i64, INT64_MIN);
    EXPECT_EQ(n.u32, UINT32_MAX);
    // 2^53 + 1 is not representable as a double: it must survive exactly.
    EXPECT_TRUE(engine::json::Read(nlohmann::json::parse(R"({"i64": 9007199254740993, "i32": 4.0})"), n));
    EXPECT_EQ(n.i64, 9007199254740993LL);
    // 4.0 is accepted for an integer since it has no fraction, unlike 2.5 in the cases above.
    EXPECT_EQ(n.i32, 4);
    // -1 lies below the unsigned range and 9223372036854775808 is one above INT64_MAX. Both
    // members fail within one Read, which gives the two errors counted at the end, and both keep
    // their earlier values.
    EXPECT_FALSE(engine::json::Read(nlohmann::json::parse(R"({"u32": -1, "i64": 9223372036854775808})"), n));
    EXPECT_EQ(n.u32, UINT32_MAX);
    EXPECT_EQ(n.i64, 9007199254740993LL);
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(JsonBinding, RoundTripsThroughText) {
    Sample s;
    s.id = -4; s.totalXP = 9007199254740993LL; s.hp = 0.1f; s.flag = true; s.name = "第一章 \"港口\"";
    s.quality = Quality::S; s.grid = {{1, 1}, {0, 1}}; s.owned = {{3, true}, {20, true}};
    // Midnight on 1 January of year 1 at +480 minutes is 16:00 of the previous day in UTC, so this
    // date lies before year 1 once the offset is taken off.
    s.counters = {{"a", 1}}; s.when = engine::DateTime::FromCivil(1, 1, 1, 0, 0, 0, 0, 480);
    s.skill = {5, 1.25f}; s.skills = {{1, 2}}; s.maybe = 9;
    const std::string text = engine::json::ToText(s);
    // Widened to double, 0.1f would print as 0.10000000149011612; the text must come from the
    // float itself.
    EXPECT_NE(text.find("\"HP\":0.1,"), std::string::npos) << text;         // shortest float text
    // The map's numeric order is kept. Sorted as text, "20" would come before "3".
    EXPECT_NE(text.find("\"owned\":{\"3\":true,\"20\":true}"), std::string::npos) << text;
    EXPECT_LT(text.find("\"Id\""), text.find("\"totalXP\""));               // declaration order
    EXPECT_EQ(text.find("notListed"), std::string::npos);
    auto back = engine::json::FromText<Sample>(text, "roundtrip");
    ASSERT_TRUE(back);
    // Sample has no operator==, so writing it again and comparing the text covers all listed
    // members at once.
    EXPECT_EQ(engine::json::ToText(*back), text);
    EXPECT_EQ(back->totalXP, s.totalXP);
    EXPECT_EQ(back->when, s.when);
    EXPECT_EQ(back->name, s.name);
}

TEST(JsonBinding, ListsAtTheTop) {
    engine::LogCapture log;
    auto list = engine::json::FromText<std::vector<Skill>>(R"([{"ID": 1}, {"ID": 2, "CD": 0.5}])", "skills");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].ID, 2);
    EXPECT_FALSE(engine::json::FromText<std::vector<Skill>>(R"({"ID": 1})", "Json/HeroSkill"));
    EXPECT_TRUE(log.Contains("Json/HeroSkill: expected an array"));
    EXPECT_FALSE(engine::json::FromText<Skill>("[1]", "one"));
    // One error for each refused call: an object where a list was wanted, and a list where a
    // struct was wanted.
    EXPECT_EQ(log.ErrorCount(), 2);
}

// A broken document: nothing, one error line with the source and the position, never a throw.
struct BrokenCase {
    const char* text;
    // Lines and columns count from 1; an empty text reports 1, 1.
    int line;
    int column;
};
class JsonBrokenDocument : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(JsonBrokenDocument, ReportsSourceLineAndColumn) {
    engine::LogCapture log;
    auto s = engine::json::FromText<std::vector<Skill>>(GetParam().text, "Json/broken");
    EXPECT_FALSE(s);
    ASSERT_EQ(log.ErrorCount(), 1);
    const std::string expected = "Json/broken: JSON syntax error at line " + std::to_string(GetParam().line) +
                                 ", column " + std::to_string(GetParam().column);
    EXPECT_NE(log.lines()[0].text.find(expected), std::string::npos) << log.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonBrokenDocument, ::testing::Values(
    BrokenCase{"", 1, 1},
    BrokenCase{"[{\"ID\": 1},\n {\"ID\": }]", 2, 9},
    BrokenCase{"[\n  {\"ID\": 1}\n", 3, 1},
    BrokenCase{"[{\"名字\": 1,, }]", 1, 11},  // columns count characters, not bytes
    BrokenCase{"[1] [2]", 1, 5},
    BrokenCase{"[\"\xff\"]", 1, 3}));

// The first refused bracket is the 257th, so 256 levels are allowed and parsing stops there
// instead of descending 100000 levels. The string at the end holds 1000 brackets, far above the
// limit, and must still parse.
TEST(JsonBinding, RefusesRunawayNesting) {
    engine::LogCapture log;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(engine::json::FromText<std::vector<int>>(deep, "deep"));
    EXPECT_TRUE(log.Contains("deep: JSON syntax error at line 1, column 257: nested deeper"));
    // Brackets inside strings do not count.
    EXPECT_TRUE(engine::json::Parse("[\"" + std::string(1000, '[') + "\"]", "strings"));
}

TEST(JsonBinding, SkipsByteOrderMark) {
    auto list = engine::json::FromText<std::vector<int>>("\xEF\xBB\xBF[1, 2]", "bom");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
}

// The byte FF never occurs in valid UTF-8, and nlohmann's dump throws on it by default. Writing
// must put U+FFFD (bytes EF BF BD) in its place, whereas reading refuses the same byte, as the
// last broken case shows.
TEST(JsonBinding, InvalidUtf8IsReplacedOnWrite) {
    Sample s;
    s.name = "ok\xff";
    EXPECT_NO_THROW({ EXPECT_NE(engine::json::ToText(s).find("ok\xEF\xBF\xBD"), std::string::npos); });
}

}  // namespace

/*
 * Exercises the unit lists written as text in the config tables: guards as "id,count" pairs joined
 * by colons, boss island monsters as a plain row of ids, and starting armies as "id:count"
 * strings. The first two are tested on the parser directly and then guards once more through the
 * block table. A bad entry is dropped and reported while its neighbours stay. Ids are resolved
 * against the monster and army tables that SetUp writes, so an id missing there is a bad entry
 * too.
 */
#include "tests/config/ConfigFixture.h"

#include "config/army/BlockDatas.h"
#include "config/army/IslandUnitParser.h"
#include "config/stage/BalanceDatas.h"

namespace {

class UnitLists : public ConfigFixture {
protected:
    void SetUp() override {
        // The base class sets up first, and the tables are then written into the place it has
        // prepared.
        ConfigFixture::SetUp();
        Write("Json/monsterdata", R"([{"ID": 3, "Name": "甲"}, {"ID": 5, "Name": "乙"}, {"ID": 7, "Name": "丙"},
                                      {"ID": 2001, "Name": "丁"}, {"ID": 2002, "Name": "戊"}])");
        Write("Json/Armydata", R"([{"ID": 1001, "SoldierName": "步兵"}, {"ID": 1002, "SoldierName": "军犬"}])");
    }
};

// Reduces units to id and count for comparing. The id is read from the resolved monster record, so
// a unit whose lookup failed could not pass as a match.
std::vector<std::pair<int, int>> Pairs(const std::vector<IslandMonsterData>& units) {
    std::vector<std::pair<int, int>> out;
    for (const auto& u : units) out.push_back({u.data.ID, u.num});
    return out;
}

// One input text, the units expected from it in order, and the number of problems it should
// report.
struct GuardCase {
    const char* text;
    std::vector<std::pair<int, int>> units;
    int problems;
};

TEST_F(UnitLists, GuardsAndBosses) {
    // "3,2:5,1" means two of monster 3 and one of monster 5. A count of 0 is accepted and a
    // negative one is not. Spaces around numbers do not matter. A trailing colon opens another
    // entry with nothing in it, which is reported, while a text without any entries is fine.
    const std::vector<GuardCase> cases = {
        {"3,2:5,1", {{3, 2}, {5, 1}}, 0},
        {"", {}, 0},
        {"7,0", {{7, 0}}, 0},
        {" 3 , 2 ", {{3, 2}}, 0},
        {"3", {}, 1},
        {"3,x:5,1", {{5, 1}}, 1},
        {"3,2:", {{3, 2}}, 1},
        {"3,-1", {}, 1},
        {"9,1:3,1", {{3, 1}}, 1},  // unknown monster: dropped, not an empty record
    };
    for (const auto& c : cases) {
        IslandUnitParser::Problems problems;
        EXPECT_EQ(Pairs(IslandUnitParser::ParseGuards(c.text, "case", &problems)), c.units) << c.text;
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems) << c.text;
    }
}

TEST_F(UnitLists, BossIslandMonstersAreTheEntriesAfterThePuzzleEnemy) {
    // The first id belongs to the puzzle enemy and is skipped without a lookup: 3001 is not in the
    // monster table here, yet it causes no problem. The rest are counted by id, so 2001, 2002,
    // 2001 become two of 2001 and one of 2002.
    const std::vector<GuardCase> cases = {
        {"3001,2001,2002,2001", {{2001, 2}, {2002, 1}}, 0},
        {"3001", {}, 0},
        {"3001,2002,2002,2002", {{2002, 3}}, 0},
        {"3001,,2001", {{2001, 1}}, 1},
        {"3001,2001,4242", {{2001, 1}}, 1},
    };
    for (const auto& c : cases) {
        IslandUnitParser::Problems problems;
        EXPECT_EQ(Pairs(IslandUnitParser::ParseIslandMonsters(c.text, "case", &problems)), c.units) << c.text;
        EXPECT_EQ(static_cast<int>(problems.size()), c.problems) << c.text;
    }
}

TEST_F(UnitLists, BlockGuardsAreParsedAtLoading) {
    // Block 13 has null for its guards, which reads as none. Block 14 has one good entry and one
    // bad, and keeps the good one.
    Write("Json/blockdata", R"([{"id": 12, "clan": 2, "monster": "3,2:5,1", "power": 120},
                                {"id": 13, "clan": 1, "monster": null},
                                {"id": 14, "clan": 2, "monster": "3,2:oops"},
                                {"id": 12, "clan": 1, "monster": ""}])");
    engine::LogCapture log;
    const auto& blocks = BlockDatas::Instance();
    EXPECT_EQ(Pairs(blocks.GetBlockDataByID(12)->islandMonsterDatas), (std::vector<std::pair<int, int>>{{3, 2}, {5, 1}}));
    EXPECT_EQ(blocks.GetBlockDataByID(12)->clan, 2);  // the first of two equal ids
    EXPECT_TRUE(blocks.GetBlockDataByID(13)->islandMonsterDatas.empty());
    EXPECT_EQ(blocks.GetBlockDataByID(14)->islandMonsterDatas.size(), 1u);
    EXPECT_TRUE(log.Contains("Json/blockdata: 地块 14: 单位配置 \"oops\" 格式错误"));
    // The row gives no grid, and the loader still supplies the full 10 x 10 frame.
    EXPECT_TRUE(GridTools::IsShape(blocks.GetBlockData(12), 10, 10));
    // An unknown id gives a grid without rows, so callers must check before indexing.
    EXPECT_TRUE(blocks.GetBlockData(99).empty());
}

TEST_F(UnitLists, BalanceZonesAndStartingArmy) {
    Write("Json/BalancingPoint", R"([
        {"ID": 1, "Area": "1", "BlockId": 1, "PlotList": ["1001:5", "1002:1"]},
        {"ID": 2, "Area": "2", "BlockId": 1, "PlotList": ["1001:3", "bad", "1009:2"]},
        {"ID": 3, "Area": "3", "BlockId": 1, "PlotList": ["1001:2"]},
        {"ID": 4, "Area": "x", "BlockId": 2, "PlotList": []}])");
    // The zones lie around 5: red in the middle, yellow on both sides, green outermost. The low
    // end belongs to a range and the high end does not: 4.5 is red but 5.5 is yellow, and 0 is
    // green but 10 is in no zone.
    const std::vector<std::pair<float, PointerType>> zones = {
        {4.5f, PointerType::PointerRedArea}, {5.0f, PointerType::PointerRedArea},
        {5.5f, PointerType::PointerYellowArea}, {1.0f, PointerType::PointerYellowArea},
        {9.0f, PointerType::PointerGreenArea}, {0.0f, PointerType::PointerGreenArea},
        {10.0f, PointerType::None}, {-0.1f, PointerType::None}};
    for (auto [v, zone] : zones) EXPECT_EQ(BalanceDatas::GetPointerType(v), zone) << v;

    const auto& balance = BalanceDatas::Instance();
    // The value picks the zone and the zone picks the row by Area within the BlockId: 5.0 is red,
    // which is Area 1, so row 1 supplies the list.
    auto red = balance.GetInitSolder(1, 5.0f);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].armyData.ID, 1001);
    EXPECT_EQ(red[0].num, 5);
    // The capture starts after the table has loaded, so the two errors counted below come from
    // GetInitSolder itself: "bad" has no count, and army 1009 is not in Armydata.
    engine::LogCapture log;
    auto yellow = balance.GetInitSolder(1, 2.0f);  // a malformed entry and an unknown army are left out
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].num, 3);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(balance.GetInitSolder(1, 12.0f).empty());
    EXPECT_TRUE(balance.GetInitSolder(2, 5.0f).empty());  // a non-numeric Area is no zone
    EXPECT_EQ(balance.GetBalanceData(3), std::vector<std::string>{"1001:2"});
    EXPECT_TRUE(balance.GetBalanceData(99).empty());
    // Row 4, whose Area is not a number, must not slip into the red list.
    EXPECT_EQ(balance.RedBalanceList().size(), 1u);
    // Row 3 is the one green row, which makes the random choice certain.
    EXPECT_EQ(balance.GetRandomBalance(PointerType::PointerGreenArea)->ID, 3);
    EXPECT_EQ(balance.GetRandomBalance(PointerType::None), nullptr);
}

}  // namespace

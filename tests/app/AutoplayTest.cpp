// The campaign bot through the executable, as CI runs it: the opening chapter of each mode is
// played from a fresh profile and every stage must be won; a campaign that cannot be won ends
// with exit code 1 and says which stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/BotPlayer.h"
#include "autoplay/CampaignBot.h"

namespace {
namespace fs = std::filesystem;

struct BotRun {
    int exitCode = -1;
    std::vector<std::string> stageLines;  // "island stage 1 win ..." lines, in order
    std::string last;                     // the last line printed
};

BotRun Autoplay(const std::string& args, const std::string& name) {
    const fs::path data = fs::path(QF_BINARY_DIR) / ("test-data-autoplay-" + name);
    fs::remove_all(data);
    const std::string cmd = std::string(QF_BINARY_DIR) + "/bin/quillfen --headless --seed 3 --data-dir " +
                            data.string() + " " + args + " 2>/dev/null";
    BotRun r;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return r;
    std::array<char, 512> buf{};
    static const std::regex stage(R"(^(island|puzzle) +stage +\d+ +(win|LOSE))");
    while (fgets(buf.data(), buf.size(), pipe.get())) {
        std::string line(buf.data());
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (std::regex_search(line, stage)) r.stageLines.push_back(line);
        if (!line.empty()) r.last = line;
    }
    const int status = pclose(pipe.release());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(data);
    return r;
}

int StageOf(const std::string& line) {
    std::smatch m;
    static const std::regex id(R"(stage +(\d+))");
    return std::regex_search(line, m, id) ? std::stoi(m[1]) : -1;
}

struct PrologueCase {
    const char* mode;
    std::vector<std::string> want;  // mode and stage of each line
};

// One ctest entry per mode, so that the two runs go side by side.
class AutoplayPrologue : public ::testing::TestWithParam<PrologueCase> {};

TEST_P(AutoplayPrologue, IsWon) {
    const PrologueCase& c = GetParam();
    const BotRun r = Autoplay(std::string("--autoplay ") + c.mode, c.mode[0] == 'i' ? "island" : "puzzle");
    EXPECT_EQ(r.exitCode, 0) << r.last;
    ASSERT_EQ(r.stageLines.size(), c.want.size()) << r.last;
    for (size_t k = 0; k < c.want.size(); ++k) {
        EXPECT_EQ(r.stageLines[k].substr(0, 6), c.want[k].substr(0, 6)) << r.stageLines[k];
        EXPECT_EQ(StageOf(r.stageLines[k]), std::stoi(c.want[k].substr(7))) << r.stageLines[k];
        EXPECT_NE(r.stageLines[k].find(" win "), std::string::npos) << r.stageLines[k];
    }
    // The hero the first stage gives stands on the line-up from then on.
    EXPECT_EQ(r.stageLines.back().find("hero power 0"), std::string::npos) << r.stageLines.back();
    EXPECT_NE(r.last.find("3 stages won"), std::string::npos) << r.last;
}

// Heroes come from the island mode: the puzzle run wins the first island stage for one.
INSTANTIATE_TEST_SUITE_P(EachMode, AutoplayPrologue,
                         ::testing::Values(PrologueCase{"island:0", {"island 1", "island 2", "island 3"}},
                                           PrologueCase{"puzzle:0", {"island 1", "puzzle 2", "puzzle 3"}}),
                         [](const auto& info) { return std::string(info.param.mode[0] == 'i' ? "Island" : "Puzzle"); });

TEST(AutoplayTest, AStageThatCannotBeWonEndsTheRunWithExitCodeOne) {
    // A copy of the campaign whose island guards no army can beat: the first stage is lost.
    const fs::path copy = fs::path(QF_BINARY_DIR) / "test-autoplay-assets";
    fs::remove_all(copy);
    fs::copy(fs::path(QF_SOURCE_DIR) / "assets", copy, fs::copy_options::recursive);
    const fs::path monsters = copy / "Json/monsterdata.json";
    nlohmann::json table;
    std::ifstream(monsters) >> table;
    ASSERT_TRUE(table.is_array());
    for (auto& m : table)
        if (m["ID"].get<int>() < 3000) {  // the island's guards and bosses
            m["HP"] = 1000000;
            m["AttackValue"] = 100000;
        }
    std::ofstream(monsters) << table.dump(1);
    // One retry: the stage is played twice, each try on its own line, then the run ends.
    const BotRun r = Autoplay("--autoplay island:0 --retries 1 --assets " + copy.string(), "lose");
    fs::remove_all(copy);
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.stageLines.size(), 2u) << r.last;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(StageOf(r.stageLines[k]), 1) << r.stageLines[k];
        EXPECT_NE(r.stageLines[k].find("LOSE"), std::string::npos) << r.stageLines[k];
        EXPECT_NE(r.stageLines[k].find("try " + std::to_string(k + 1)), std::string::npos) << r.stageLines[k];
    }
    EXPECT_NE(r.last.find("lost 2 times in a row"), std::string::npos) << r.last;
}

// The weaker players' puzzle hands: a place that fits, and the same place for the same seed.
TEST(AutoplayTest, PlayersWithoutAPlanPutBlocksWhereTheyFitAndRepeatForASeed) {
    using boardcover::CellSet;
    CellSet free;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (i != 1 || j != 1) free.emplace(i, j);
    const boardcover::Shape bar{{0, 0}, {0, 1}, {0, 2}}, column{{0, 0}, {1, 0}, {2, 0}};
    const std::vector<boardcover::Offer> offers{{0, {{0, bar}, {1, column}}}, {2, {{0, {{0, 0}, {1, 0}}}}}};
    for (auto skill : {BotPlayer::Skill::Average, BotPlayer::Skill::Casual}) {
        std::vector<std::pair<int, int>> seen[2];
        for (int run = 0; run < 2; ++run) {
            BotPlayer player({skill, 4, true, 7});
            for (int k = 0; k < 20; ++k) {
                const auto p = player.PlaceWithoutPlan(free, offers);
                ASSERT_TRUE(p);
                const auto& o = offers[p->slot == 0 ? 0 : 1];
                const boardcover::Shape* shape = nullptr;
                for (const auto& [taps, s] : o.orientations)
                    if (taps == p->taps) shape = &s;
                ASSERT_TRUE(shape);
                EXPECT_TRUE(boardcover::Fits(free, *shape, p->at)) << p->at.first << "," << p->at.second;
                seen[run].push_back(p->at);
            }
        }
        EXPECT_EQ(seen[0], seen[1]) << BotPlayer::Name(skill);
        // Chance is at work: not every draw is the same place.
        EXPECT_NE(std::count(seen[0].begin(), seen[0].end(), seen[0].front()), 20) << BotPlayer::Name(skill);
    }
    BotPlayer nothing({BotPlayer::Skill::Casual, 4, true, 1});
    EXPECT_FALSE(nothing.PlaceWithoutPlan(CellSet{{0, 0}}, offers));
}

TEST(AutoplayTest, ModesParseWithAnOptionalLastChapter) {
    using M = CampaignBot::Mode;
    EXPECT_EQ(CampaignBot::ParseMode("island"), std::make_pair(M::Island, std::optional<int>()));
    EXPECT_EQ(CampaignBot::ParseMode("puzzle:0"), std::make_pair(M::Puzzle, std::optional<int>(0)));
    EXPECT_EQ(CampaignBot::ParseMode("all:3"), std::make_pair(M::All, std::optional<int>(3)));
    for (const char* bad : {"", "Island", "island:", "island:-1", "island:1x", "puzzle:x", "both"})
        EXPECT_FALSE(CampaignBot::ParseMode(bad)) << bad;
}

}  // namespace

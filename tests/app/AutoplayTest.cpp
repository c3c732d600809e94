// The campaign bot through the executable, as CI runs it: the opening chapter of each mode is
// played from a fresh profile and every stage must be won; a campaign that cannot be won ends
// with exit code 1 and says which stage.
#include <gtest/gtest.h>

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
    const BotRun r = Autoplay("--autoplay island:0 --assets " + copy.string(), "lose");
    fs::remove_all(copy);
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.stageLines.empty()) << r.last;
    EXPECT_NE(r.stageLines.back().find("LOSE"), std::string::npos) << r.stageLines.back();
    EXPECT_NE(r.last.find("lost"), std::string::npos) << r.last;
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

// A seeded monkey under the sanitizers: random taps (mostly on active controls), drags, holds and
// Escape presses from the main menu, an island stage, a puzzle stage and the map maker. A run
// fails on a crash or a sanitizer report (a non-zero exit), on a stall (the run outlives its
// time), or when the profile it leaves does not load cleanly afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace monkeytest {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exit code (124 when `timeout` had to stop it) and the console output.
int Launch(const fs::path& data, const std::string& args, std::string& log, int seconds) {
    const fs::path out = data.parent_path() / "log.txt";
    const std::string cmd = "timeout " + std::to_string(seconds) + " " + std::string(QF_BINARY_DIR) +
                            "/bin/quillfen --headless --seed 7 --data-dir " + data.string() + " " + args + " >" +
                            out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    log = ReadAll(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Start {
    const char* name;
    const char* options;  // where the run starts
    double settle;        // seconds before the monkey starts
    bool hero;            // the profile owns a hero (a puzzle stage wants one)
};

struct Case {
    Start start;
    int seed;
};

class Monkey : public ::testing::TestWithParam<Case> {};

TEST_P(Monkey, NoCrashNoStallAndTheProfileLoadsAfterwards) {
    const Case& c = GetParam();
    qftest::TempDir tmp;
    const fs::path data = tmp / "profile";
    if (c.start.hero) {
        fs::create_directories(data / "Datas");
        std::ofstream(data / "Datas/PlayerHeroData.json")
            << R"({"battleHeroIDs":[8010],"playerHeroItems":[{"heroID":8010,"heroLevel":1,"heroStar":0,"breakThroughLevel":0,)"
               R"("breakThroughTime":"2026-01-01T12:00:00.0000000+00:00"}],"haveExclusives":{}})";
    }
    const fs::path script = tmp / "monkey.script";
    std::ofstream(script) << "wait " << c.start.settle << "\nmonkey " << c.seed << " 2500\n";
    std::string log;
    const int code = Launch(data, std::string(c.start.options) + " --script " + script.string(), log, 150);
    ASSERT_NE(code, 124) << "stalled:\n" << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    ASSERT_EQ(code, 0) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;

    // What the monkey left must load as it was written.
    ASSERT_EQ(Launch(data, "--frames 30", log, 60), 0) << log;
    EXPECT_EQ(log.find("无法读取"), std::string::npos) << log;
    EXPECT_EQ(log.find("corrupt"), std::string::npos) << log;
}

constexpr Start kMenu{"Menu", "", 4, false};
constexpr Start kIsland{"IslandStage", "--stage 1", 6, false};
constexpr Start kPuzzle{"PuzzleStage", "--puzzle-stage 2", 6, true};
constexpr Start kEditor{"MapMaker", "--editor", 2, false};

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey,
                         ::testing::Values(Case{kMenu, 1}, Case{kMenu, 2}, Case{kMenu, 3}, Case{kIsland, 1}, Case{kIsland, 2},
                                           Case{kIsland, 3}, Case{kPuzzle, 1}, Case{kPuzzle, 2}, Case{kPuzzle, 3},
                                           Case{kEditor, 1}, Case{kEditor, 2}, Case{kEditor, 3}),
                         [](const auto& info) { return std::string(info.param.start.name) + "Seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace monkeytest

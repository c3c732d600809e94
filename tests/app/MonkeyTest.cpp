// A seeded monkey under the sanitizers: random taps (mostly on active controls), drags, holds and
// Escape presses from the main menu, an island stage, a puzzle stage and the map maker. A run
// fails on a crash or a sanitizer report (a non-zero exit), on a stall (the monkey's once-a-second
// beat stops for 30 s: no frame came), or when the profile it leaves does not load cleanly
// afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace monkeytest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long the monkey's beat may stay away before the run counts as stalled.
constexpr auto kQuietLimit = std::chrono::seconds(30);

struct Outcome {
    int code = -1;        // the exit code; -1 when it did not exit by itself
    bool stalled = false; // killed: no beat for kQuietLimit
    bool overran = false; // killed: ran past its time
    std::string log;      // what it printed, both streams
    std::string Tail() const { return log.substr(log.size() > 3000 ? log.size() - 3000 : 0); }
};

size_t Beats(const std::string& log) {
    size_t n = 0;
    for (size_t at = log.find("monkey: "); at != std::string::npos; at = log.find("monkey: ", at + 1)) ++n;
    return n;
}

// Runs the game with `args` and reads its output as it comes. With `watchBeat` the run is stopped
// when kQuietLimit passes without a new beat (from the start: the monkey must begin in time);
// in any case it is stopped after `seconds`.
Outcome Launch(const fs::path& data, const std::string& args, int seconds, bool watchBeat) {
    std::vector<std::string> argv{std::string(QF_BINARY_DIR) + "/bin/quillfen", "--headless", "--seed", "7", "--data-dir", data.string()};
    std::istringstream words(args);
    for (std::string w; words >> w;) argv.push_back(w);
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    Outcome out;
    int fds[2];
    if (pipe(fds) != 0) return out;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(cargv[0], cargv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return out;
    }
    const auto start = Clock::now();
    auto lastBeat = start;
    size_t beats = 0;
    bool open = true;
    while (open) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 500) > 0) {
            char buf[4096];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) open = false;
            else out.log.append(buf, static_cast<size_t>(n));
        }
        const auto now = Clock::now();
        if (const size_t b = Beats(out.log); b != beats) {
            beats = b;
            lastBeat = now;
        }
        if (!open) break;
        out.stalled = watchBeat && now - lastBeat > kQuietLimit;
        out.overran = now - start > std::chrono::seconds(seconds);
        if (out.stalled || out.overran) {
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!out.stalled && !out.overran && WIFEXITED(status)) out.code = WEXITSTATUS(status);
    return out;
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
    const Outcome run = Launch(data, std::string(c.start.options) + " --script " + script.string(), 150, true);
    ASSERT_FALSE(run.stalled) << "no frame for " << kQuietLimit.count() << " s:\n" << run.Tail();
    ASSERT_FALSE(run.overran) << "still running after 150 s:\n" << run.Tail();
    ASSERT_EQ(run.code, 0) << run.Tail();
    EXPECT_EQ(run.log.find("runtime error"), std::string::npos) << run.log;
    EXPECT_GE(Beats(run.log), 2500u / 60) << "the monkey did not play its frames:\n" << run.Tail();

    // What the monkey left must load as it was written.
    const Outcome after = Launch(data, "--frames 30", 60, false);
    ASSERT_EQ(after.code, 0) << after.Tail();
    EXPECT_EQ(after.log.find("无法读取"), std::string::npos) << after.log;
    EXPECT_EQ(after.log.find("corrupt"), std::string::npos) << after.log;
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

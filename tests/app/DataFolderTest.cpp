// The executable on a data folder it cannot use: the game runs on and says that progress is not
// kept; an autoplay run fails for it; whatever stands in the way is left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace datafolder {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Launch(const fs::path& data, const std::string& args, std::string& log) {
    const fs::path out = fs::path(QF_BINARY_DIR) / ("datafolder-" + std::to_string(::getpid()) + ".txt");
    const std::string cmd = std::string(QF_BINARY_DIR) + "/bin/quillfen --headless --seed 1 --data-dir " + data.string() +
                            " " + args + " >" + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    log = ReadAll(out);
    fs::remove(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Case {
    const char* name;
    bool folderIsFile;  // else a file where "Datas" should be
    const char* args;
    int exitCode;
    const char* said;  // on the console
};

class UnusableDataFolder : public ::testing::TestWithParam<Case> {};

TEST_P(UnusableDataFolder, RunsOnSaysSoAndHarmsNothing) {
    const Case& c = GetParam();
    qftest::TempDir tmp;
    const fs::path data = tmp / "profile";
    const fs::path blocker = c.folderIsFile ? data : data / "Datas";
    fs::create_directories(blocker.parent_path());
    { std::ofstream(blocker) << "someone else's file"; }
    std::string log;
    EXPECT_EQ(Launch(data, c.args, log), c.exitCode) << log;
    EXPECT_NE(log.find(c.said), std::string::npos) << log;
    EXPECT_EQ(ReadAll(blocker), "someone else's file");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDataFolder,
    ::testing::Values(Case{"PlayOnAFile", true, "--frames 200", 0, "进度未能保存"},
                      Case{"AutoplayOnAFile", true, "--autoplay island --frames 200", 1, "autoplay: progress was not kept"},
                      Case{"AutoplayWhileWritesFail", false, "--autoplay island --frames 900", 1,
                           "save writes failed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace datafolder

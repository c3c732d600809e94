#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "app/Options.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> FakeEnv(const char* name) {
    if (std::string(name) == "HOME") return std::string("/home/cat");
    return std::nullopt;
}
std::optional<std::string> XdgEnv(const char* name) {
    if (std::string(name) == "XDG_DATA_HOME") return std::string("/xdg");
    return FakeEnv(name);
}

TEST(OptionsTest, ParsesEveryOption) {
    auto r = ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--seed",
                           "42", "--script", "s.txt", "--screenshot", "o.png", "--check-content", "--puzzle-stage", "2",
                           "--stage", "7"},
                          "/opt/bin", FakeEnv);
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "o.png");
    EXPECT_TRUE(o.checkContent);
    EXPECT_EQ(o.puzzleStage, 2);
    EXPECT_EQ(o.stage, 7);
    EXPECT_NE(UsageText().find("--stage ID"), std::string::npos);
}

TEST(OptionsTest, Defaults) {
    auto r = ParseOptions({}, "/opt/bin", FakeEnv);
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->dataDir, "/home/cat/.local/share/quillfen");
    EXPECT_EQ(r.options->assetsDir, "/opt/bin/assets");
    EXPECT_FALSE(r.options->frames);
    EXPECT_EQ(ParseOptions({}, "/opt/bin", XdgEnv).options->dataDir, "/xdg/quillfen");
}

TEST(OptionsTest, BadInputIsOneLineError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "12x"},
        {"--seed", "x"}, {"--data-dir"}, {"--assets", ""}, {"--puzzle-stage"}, {"--puzzle-stage", "two"},
        {"--stage"}, {"--stage", "one"},
    };
    for (const auto& args : bad) {
        auto r = ParseOptions(args, "/opt/bin", FakeEnv);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

int RunBinary(const std::string& args) {
    const std::string cmd = std::string(QF_BINARY_DIR) + "/bin/quillfen " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExecutableTest, ExitCodes) {
    const std::string data = "--data-dir " + std::string(QF_BINARY_DIR) + "/test-data-app";
    EXPECT_EQ(RunBinary("--help"), 0);
    EXPECT_EQ(RunBinary("--bogus"), 2);
    EXPECT_EQ(RunBinary("--frames nope"), 2);
    EXPECT_EQ(RunBinary("--headless --frames 120 " + data), 0);
    EXPECT_EQ(RunBinary("--headless --frames 200 --puzzle-stage 2 " + data), 0);
    EXPECT_EQ(RunBinary("--headless --frames 10 --puzzle-stage 4242 " + data), 2);
    EXPECT_EQ(RunBinary("--headless --frames 10 --stage 99999 " + data), 2);  // no such stage
    EXPECT_EQ(RunBinary("--headless --frames 10 --stage 2 " + data), 0);
}

TEST(ExecutableTest, CheckContentPassesShippedDataAndFailsABrokenCopy) {
    namespace fs = std::filesystem;
    EXPECT_EQ(RunBinary("--check-content"), 0);
    const fs::path copy = fs::path(QF_BINARY_DIR) / "test-broken-assets";
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(fs::path(QF_SOURCE_DIR) / "assets/Json", copy / "Json", fs::copy_options::recursive);
    const fs::path blocks = copy / "Json/blockdata.json";
    nlohmann::json table;
    std::ifstream(blocks) >> table;
    ASSERT_TRUE(table.is_array() && !table.empty());
    table[0]["monster"] = "4242,1";  // a guard that no monster record names
    std::ofstream(blocks) << table.dump(1);
    EXPECT_EQ(RunBinary("--check-content --assets " + copy.string()), 1);
    fs::remove_all(copy);
}

}  // namespace

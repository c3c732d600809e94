/*
 * Tests the command line at two levels: ParseOptions is called in process with a made-up
 * environment, then the built executable is run through the shell and judged by its exit code and
 * console text. The executable tests share RunBinary, and those that need broken content or a
 * particular profile first prepare a folder under QF_BINARY_DIR. The exit codes expected here are
 * 0 for a good run, 2 for arguments or a starting stage the game refuses, and 1 for a failed
 * content check, a missing display or a profile already in use.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Options.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

// Replaces the real environment so that the default paths come out the same on every machine. With
// nothing but HOME set, the data folder has to fall back to a path below it.
std::optional<std::string> FakeEnv(const char* name) {
    if (std::string(name) == "HOME") return std::string("/home/cat");
    return std::nullopt;
}
// HOME stays set through FakeEnv, so a test using this shows that XDG_DATA_HOME wins over HOME and
// not merely that it is read.
std::optional<std::string> XdgEnv(const char* name) {
    if (std::string(name) == "XDG_DATA_HOME") return std::string("/xdg");
    return FakeEnv(name);
}

TEST(OptionsTest, ParsesEveryOption) {
    // All options go into one call, which also pins down that the parser accepts them together,
    // even --editor, --stage and --puzzle-stage side by side.
    auto r = ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--seed",
                           "42", "--script", "s.txt", "--screenshot", "o.png", "--check-content", "--editor",
                           "--stage", "7", "--puzzle-stage", "2", "--player", "casual", "--retries", "2",
                           "--no-upgrades", "--size", "540x1200"},
                          "/opt/bin", FakeEnv);
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when parsing
    // failed.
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
    EXPECT_TRUE(o.editor);
    EXPECT_EQ(o.stage, 7);
    EXPECT_NE(UsageText().find("--stage ID"), std::string::npos);
    EXPECT_EQ(o.puzzleStage, 2);
    EXPECT_EQ(o.player, "casual");
    EXPECT_EQ(o.retries, 2);
    EXPECT_TRUE(o.noUpgrades);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 1200);
}

TEST(OptionsTest, Defaults) {
    auto r = ParseOptions({}, "/opt/bin", FakeEnv);
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->dataDir, "/home/cat/.local/share/quillfen");
    EXPECT_EQ(r.options->assetsDir, "/opt/bin/assets");
    // Without --frames the value stays empty rather than 0, so a run with no frame limit can be
    // told from one that was given a number.
    EXPECT_FALSE(r.options->frames);
    EXPECT_EQ(ParseOptions({}, "/opt/bin", XdgEnv).options->dataDir, "/xdg/quillfen");
}

TEST(OptionsTest, BadInputIsOneLineError) {
    // Each row is a complete command line. Besides unknown options and missing or empty values,
    // the rows catch half-read numbers: "12x" starts with valid digits, "540x" lacks its height,
    // and "0x960" means width 0 and height 960, not a hexadecimal number.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "12x"},
        {"--seed", "x"}, {"--data-dir"}, {"--assets", ""}, {"--stage"}, {"--stage", "one"},
        {"--autoplay"}, {"--autoplay", "both"}, {"--autoplay", "island:x"},
        {"--puzzle-stage"}, {"--puzzle-stage", "two"},
        {"--player"}, {"--player", "pro"}, {"--retries", "-1"}, {"--retries", "many"},
        {"--size"}, {"--size", "540"}, {"--size", "540x"}, {"--size", "0x960"}, {"--size", "540x99999"},
    };
    for (const auto& args : bad) {
        auto r = ParseOptions(args, "/opt/bin", FakeEnv);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

// Blocks until the game ends and returns its exit code. A game killed by a signal yields -1, or
// 128 plus the signal number when the shell reports it, so a crash never matches an expected 0, 1
// or 2. The prefix is pasted directly before the path and must end with a space.
int RunBinary(const std::string& args, std::string* output = nullptr, const std::string& prefix = "") {
    // One log per test process: ctest runs these side by side.
    const std::string log = std::string(QF_BINARY_DIR) + "/test-app-output-" + std::to_string(getpid()) + ".txt";
    // The order of the redirections matters: stderr is pointed at wherever stdout already goes, so
    // the log receives both streams.
    const std::string cmd = prefix + std::string(QF_BINARY_DIR) + "/bin/quillfen " + args + " >" + log + " 2>&1";
    const int status = std::system(cmd.c_str());
    if (output) {
        std::ifstream in(log);
        output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(log.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExecutableTest, ExitCodes) {
    const std::string data = "--data-dir " + std::string(QF_BINARY_DIR) + "/test-data-app";
    EXPECT_EQ(RunBinary("--help"), 0);
    EXPECT_EQ(RunBinary("--bogus"), 2);
    EXPECT_EQ(RunBinary("--frames nope"), 2);
    EXPECT_EQ(RunBinary("--headless --frames 120 " + data), 0);
    EXPECT_EQ(RunBinary("--headless --frames 10 --stage 99999 " + data), 2);  // no such stage
    EXPECT_EQ(RunBinary("--headless --frames 10 --stage 2 " + data), 0);
    EXPECT_EQ(RunBinary("--headless --frames 10 --puzzle-stage 4242 " + data), 2);
}

// A puzzle stage is fought by the line-up: a profile without a hero is told why and refused.
TEST(ExecutableTest, APuzzleStageWantsAHeroOnTheProfile) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(QF_BINARY_DIR) / ("test-data-puzzle-hero-" + std::to_string(getpid()));
    // A profile left by an aborted run could already hold a hero, and the refusal expected first
    // would not come.
    fs::remove_all(data);
    std::string out;
    EXPECT_EQ(RunBinary("--headless --frames 200 --puzzle-stage 2 --data-dir " + data.string(), &out), 2);
    EXPECT_NE(out.find("--puzzle-stage: the profile has no hero yet"), std::string::npos) << out;
    fs::create_directories(data / "Datas");
    // The temporary stream is closed at the end of this statement, so the save is completely on
    // disk before the next run reads it. Hero 8010 is listed both as owned and in the line-up.
    std::ofstream(data / "Datas/PlayerHeroData.json")
        << R"({"battleHeroIDs":[8010],"playerHeroItems":[{"heroID":8010,"heroLevel":1,"heroStar":0,"breakThroughLevel":0,)"
           R"("breakThroughTime":"2026-01-01T12:00:00.0000000+00:00"}],"haveExclusives":{}})";
    EXPECT_EQ(RunBinary("--headless --frames 200 --puzzle-stage 2 --data-dir " + data.string(), &out), 0) << out;
    fs::remove_all(data);
}

TEST(ExecutableTest, WithoutADisplayAWindowedRunSaysSoAndExitsOne) {
    // With a display present the windowed run could open its window, and the error under test
    // would not appear.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
    const std::string data = "--data-dir " + std::string(QF_BINARY_DIR) + "/test-data-no-display";
    std::string out;
    // The suite runs with the dummy video driver chosen on purpose; a player would not have it.
    EXPECT_EQ(RunBinary("--frames 5 " + data, &out, "env -u SDL_VIDEODRIVER -u CI "), 1);
    EXPECT_NE(out.find("没有找到显示器"), std::string::npos) << out;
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
    // Indexing an empty array with table[0] would make nlohmann::json add a new element, so the
    // edit would invent a record instead of spoiling a shipped one.
    ASSERT_TRUE(table.is_array() && !table.empty());
    table[0]["monster"] = "4242,1";  // a guard that no monster record names
    std::ofstream(blocks) << table.dump(1);
    EXPECT_EQ(RunBinary("--check-content --assets " + copy.string()), 1);
    fs::remove_all(copy);
}

TEST(ExecutableTest, CheckContentNamesFileAndObjectOfABrokenTemplate) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(QF_BINARY_DIR) / "test-broken-template";
    fs::remove_all(copy);
    fs::create_directories(copy / "prefab/Broken");
    fs::copy(fs::path(QF_SOURCE_DIR) / "assets/Json", copy / "Json", fs::copy_options::recursive);
    // Three faults in one template: a misspelt field, an unknown component type and a reference to
    // a missing object. Two of them sit on Label, so the check has to carry on after its first
    // finding to report them all.
    std::ofstream(copy / "prefab/Broken/Misspelt.prefab") << R"({ "name": "Misspelt", "children": [
        { "name": "Label", "components": [ { "type": "Text", "fontSzie": 30 }, { "type": "NoSuchPart" } ] },
        { "name": "Pad", "components": [ { "type": "ScrollRect", "content": "Nowhere/Inner" } ] } ] })";
    std::string out;
    EXPECT_EQ(RunBinary("--check-content --assets " + copy.string(), &out), 1);
    const std::string where = "prefab/Broken/Misspelt.prefab 对象 Misspelt/";
    EXPECT_NE(out.find(where + "Label 组件 Text: 未知字段 \"fontSzie\""), std::string::npos) << out;
    EXPECT_NE(out.find(where + "Label: 未知组件类型 NoSuchPart"), std::string::npos) << out;
    EXPECT_NE(out.find(where + "Pad 组件 ScrollRect: 字段 \"content\" 引用的对象不存在: Nowhere/Inner"), std::string::npos)
        << out;
    fs::remove_all(copy);
}

TEST(ExecutableTest, AFlagOfTheWrongKindInAControllerIsReportedNotFatal) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(QF_BINARY_DIR) / "test-wrong-kind-assets";
    fs::remove_all(copy);
    // The whole assets folder is copied, not just Json, because the same copy is also played
    // further down.
    fs::copy(fs::path(QF_SOURCE_DIR) / "assets", copy, fs::copy_options::recursive);
    const fs::path controller = copy / "prefab/Island/IslandCompose.json";
    nlohmann::json data;
    std::ifstream(controller) >> data;
    ASSERT_TRUE(data.contains("clips") && !data["clips"].empty());
    // The number 1 is not a JSON boolean, and nlohmann::json throws when asked to convert it to
    // bool. The content check must report this with exit code 1, while the game must still play
    // its 400 frames and exit with 0.
    data["clips"][0]["loop"] = 1;
    std::ofstream(controller) << data.dump(1);
    std::string out;
    EXPECT_EQ(RunBinary("--check-content --assets " + copy.string(), &out), 1);
    EXPECT_NE(out.find("Scenes/GameScene.scene: Animator controller prefab/Island/IslandCompose: \"loop\" should be true or false"),
              std::string::npos) << out;
    const std::string data_dir = "--data-dir " + std::string(QF_BINARY_DIR) + "/test-data-wrong-kind";
    EXPECT_EQ(RunBinary("--headless --frames 400 --assets " + copy.string() + " " + data_dir), 0);
    fs::remove_all(copy);
}

TEST(ExecutableTest, ASecondGameOnTheSameProfileSaysSoAndExitsOne) {
    const std::string dir = std::string(QF_BINARY_DIR) + "/test-data-locked";
    // The test process itself holds the lock, so the game started below meets it from another
    // process, as a second game would.
    auto held = engine::FolderLock::Acquire(dir);
    ASSERT_TRUE(held.lock) << held.error;
    std::string out;
    EXPECT_EQ(RunBinary("--headless --frames 5 --data-dir " + dir, &out), 1);
    EXPECT_NE(out.find("正被另一个运行中的游戏使用"), std::string::npos) << out;
    // Releasing the lock is the only change between the two runs, so the success that follows
    // shows that the lock caused the refusal and that the refused run left nothing blocking the
    // folder.
    held.lock.reset();
    EXPECT_EQ(RunBinary("--headless --frames 5 --data-dir " + dir), 0);
}

}  // namespace

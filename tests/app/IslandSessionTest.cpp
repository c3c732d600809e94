// Whole sessions of the executable, headless, on a new profile: played from a script, started
// again, recorded and replayed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Ends in a slash so that a script's file name can be appended directly.
const std::string kScripts = std::string(QF_SOURCE_DIR) + "/tests/app/scripts/";

// Binary mode keeps the bytes exactly as stored, which the replay comparison depends on. A file
// that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game headless with seed 1 on `data`; the exit code, the console output in `log`.
int Play(const fs::path& data, const std::string& args, std::string& log) {
    // The log lies beside the data folder, not in it: "profile" gives "profile-log.txt", so it
    // never mixes with the profile's own files.
    const fs::path out = data.parent_path() / (data.filename().string() + "-log.txt");
    const std::string cmd = std::string(QF_BINARY_DIR) + "/bin/quillfen --headless --seed 1 --data-dir " +
                            data.string() + " " + args + " >" + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    log = ReadAll(out);
    // A run ended by a signal has no exit code; -1 keeps it from matching an expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every save file by name with its bytes.
std::map<std::string, std::string> Saves(const fs::path& data) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(data / "Datas"))
        if (e.is_regular_file()) files[e.path().filename().string()] = ReadAll(e.path());
    return files;
}

// Both runs share one profile folder, so the second script can only find what the first run wrote
// to disk.
TEST(IslandSessionTest, AFirstSessionsWinRecruitAdAndPurchaseAreAllThereAfterARestart) {
    qftest::TempDir tmp;
    std::string log;
    ASSERT_EQ(Play(tmp / "profile", "--script " + kScripts + "first-session.script", log), 0) << log;
    EXPECT_EQ(Play(tmp / "profile", "--script " + kScripts + "after-restart.script", log), 0) << log;
}

// The pass, the experience and the rewards are kept from the moment of the win: a game closed
// on the win report (never tapping "收下") has them after a restart, once.
TEST(IslandSessionTest, AWinIsKeptWhenTheGameIsClosedOnTheReport) {
    qftest::TempDir tmp;
    std::string log;
    ASSERT_EQ(Play(tmp / "profile", "--script " + kScripts + "closed-on-report.script", log), 0) << log;
    const fs::path again = tmp / "again.script";
    std::ofstream(again) << "wait 4\nexpect-text txt_GoldNum 100\n";
    EXPECT_EQ(Play(tmp / "profile", "--script " + again.string(), log), 0) << log;
    const auto saves = Saves(tmp / "profile");
    ASSERT_TRUE(saves.count("PlayerData.json"));
    EXPECT_NE(saves.at("PlayerData.json").find("\"stageData\":{\"1\":true}"), std::string::npos) << saves.at("PlayerData.json");
    EXPECT_NE(saves.at("PlayerData.json").find("\"totalXP\":50,"), std::string::npos) << saves.at("PlayerData.json");
    ASSERT_TRUE(saves.count("Knapsack.json"));
    EXPECT_NE(saves.at("Knapsack.json").find("\"id\":50002,\"name\":\"金币\",\"num\":100,"), std::string::npos)
        << saves.at("Knapsack.json");
}

// The replay starts on its own empty profile with the same seed, so equal saves must come from the
// recorded input.
TEST(IslandSessionTest, ARecordedSessionReplaysToByteIdenticalSaves) {
    qftest::TempDir tmp;
    const fs::path record = tmp / "session.script";
    std::string log;
    ASSERT_EQ(Play(tmp / "played", "--script " + kScripts + "first-session.script --record " + record.string(), log), 0)
        << log;
    ASSERT_EQ(Play(tmp / "replayed", "--script " + record.string(), log), 0) << log;
    const auto played = Saves(tmp / "played"), replayed = Saves(tmp / "replayed");
    // Guards against a session that did too little, where the comparison would prove nothing.
    ASSERT_TRUE(played.count("PlayerHeroData.json")) << "the session recruited nobody";
    // Equal counts, with each played name also found in the replay, mean that both runs wrote the
    // same set of files.
    ASSERT_EQ(played.size(), replayed.size());
    for (const auto& [name, bytes] : played) {
        ASSERT_TRUE(replayed.count(name)) << name;
        EXPECT_EQ(bytes, replayed.at(name)) << name << " differs after the replay";
    }
}

// Drags along bowed paths while the camera pans: the recording keeps every move, so the replay
// carries the blocks the same way and ends on the same saves and the same last picture.
TEST(IslandSessionTest, ABowedDragRecordedReplaysToTheSameSavesAndLastPicture) {
    qftest::TempDir tmp;
    const fs::path record = tmp / "session.script";
    std::string log;
    ASSERT_EQ(Play(tmp / "played", "--script " + kScripts + "bowed-drags.script --record " + record.string() +
                                       " --screenshot " + (tmp / "played.png").string(), log), 0)
        << log;
    const std::string recorded = ReadAll(record);
    EXPECT_EQ(recorded.rfind("# recorded with --record\n# replay: quillfen --seed 1 --script THIS_FILE\n"
                             "# started from a new profile", 0), 0u) << recorded.substr(0, 300);
    EXPECT_NE(recorded.find("\nmove "), std::string::npos);
    ASSERT_EQ(Play(tmp / "replayed", "--script " + record.string() + " --screenshot " + (tmp / "replayed.png").string(), log), 0)
        << log;
    const auto played = Saves(tmp / "played"), replayed = Saves(tmp / "replayed");
    ASSERT_NE(played.at("PlayerData.json").find("\"stageData\":{\"1\":true}"), std::string::npos) << "the session did not win";
    ASSERT_EQ(played.size(), replayed.size());
    for (const auto& [name, bytes] : played) {
        ASSERT_TRUE(replayed.count(name)) << name;
        EXPECT_EQ(bytes, replayed.at(name)) << name << " differs after the replay";
    }
    const std::string a = ReadAll(tmp / "played.png"), b = ReadAll(tmp / "replayed.png");
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the last pictures differ";
}

// A headless (or recorded) run's date moves with its steps: the free chest's countdown ticks.
TEST(IslandSessionTest, TheFreeChestCountsDownInAHeadlessRun) {
    qftest::TempDir tmp;
    std::string log;
    EXPECT_EQ(Play(tmp / "profile", "--script " + kScripts + "shop-countdown.script", log), 0) << log;
}

}  // namespace

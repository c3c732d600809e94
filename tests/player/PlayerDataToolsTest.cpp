/*
 * Checks the store that keeps each record as a JSON file in the save folder, with damaged and
 * missing files planted by hand. A save writes the record's fields, keeps the previous file as
 * .bak, and holds the record in memory if the disk refuses it. A load returns a status with an
 * optional value; it falls back to the backup and moves unreadable files aside, so that a later
 * save cannot destroy them. The tests compare exact file text, so key order and spacing matter.
 */
#include "player/PlayerDataTools.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "player/KnapsackItem.h"
#include "player/PlayerHeroData.h"
#include "tests/player/PlayerTestEnv.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

struct Progress {
    int64_t xp = 0;
    std::vector<int> stages;
    // One visitor template names the members for saving and loading alike. The order of the calls
    // is the order of the keys in the file, which the text comparisons below rely on.
    template <class V>
    void Fields(V& v) {
        v("xp", xp);
        v("stages", stages);
    }
};

// Writes past the store, so no backup is made and an existing .bak stays as it was. Binary mode
// keeps the bytes exact, including a byte order mark.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
std::string Get(const fs::path& file) { return Files::ReadWholeFile(file).text; }

// The full prefix keeps a file and its backup apart: "D.json" does not match
// "D.json.bak.corrupt-...". The folder must exist, since the iterator throws otherwise, and the
// order of the result is not fixed.
std::vector<fs::path> SetAside(const fs::path& folder, const std::string& fileName) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(fileName + ".corrupt-")) found.push_back(entry.path());
    return found;
}

class PlayerDataToolsTest : public ::testing::Test {
protected:
    qftest::PlayerTestEnv env;
    PlayerDataTools& store = PlayerDataTools::Instance();
};

}  // namespace

TEST_F(PlayerDataToolsTest, NamesWithAndWithoutExtensionAreOneFile) {
    EXPECT_EQ(store.filePath(), env.root() / "Datas");
    ASSERT_TRUE(store.SavePlayerData(Progress{5, {1}}, "Knapsack"));
    ASSERT_TRUE(store.SavePlayerData(Progress{6, {2}}, "Knapsack.json"));
    EXPECT_EQ(Get(env.file("Knapsack")), R"({"xp":6,"stages":[2]})");
    EXPECT_EQ(store.LoadPlayerData<Progress>("Knapsack")->xp, 6);
    EXPECT_FALSE(Files::Exists(env.datas() / "Knapsack.json.json"));
}

TEST_F(PlayerDataToolsTest, MissingAndEmptyAreFirstRunWithoutError) {
    engine::LogCapture log;
    EXPECT_EQ(store.Load<Progress>("PlayerData").status, SaveLoadStatus::Missing);
    EXPECT_FALSE(Files::Exists(env.datas()));  // loading creates nothing
    // Blank text counts as empty rather than damaged: no error is logged and no value is returned,
    // so the owner starts from its defaults.
    Put(env.file("PlayerData"), " \n");
    auto empty = store.Load<Progress>("PlayerData");
    EXPECT_EQ(empty.status, SaveLoadStatus::Empty);
    EXPECT_FALSE(empty.value);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PlayerDataToolsTest, EveryWriteKeepsThePreviousVersion) {
    store.SavePlayerData(Progress{1, {}}, "PlayerData");
    store.SavePlayerData(Progress{2, {}}, "PlayerData");
    EXPECT_EQ(Get(env.file("PlayerData")), R"({"xp":2,"stages":[]})");
    // += appends to the file name, giving PlayerData.json.bak, where / would have added a folder
    // level. The backup is one save behind: 1 while the file holds 2.
    EXPECT_EQ(Get(fs::path(env.file("PlayerData")) += ".bak"), R"({"xp":1,"stages":[]})");
}

TEST_F(PlayerDataToolsTest, BrokenFileIsKeptAsideAndTheBackupRestoresIt) {
    store.SavePlayerData(Progress{100, {1, 2}}, "PlayerData");
    store.SavePlayerData(Progress{200, {1, 2, 3}}, "PlayerData");
    // Cut off inside a key. It replaces the 200 version directly, so the backup still holds 100,
    // and that is what the load returns.
    const std::string torn = R"({"xp":300,"stag)";
    Put(env.file("PlayerData"), torn);

    engine::LogCapture log;
    auto loaded = store.Load<Progress>("PlayerData");
    EXPECT_EQ(loaded.status, SaveLoadStatus::Recovered);
    ASSERT_TRUE(loaded.value);
    EXPECT_EQ(loaded.value->xp, 100);
    EXPECT_GE(log.ErrorCount(), 1);  // always logged, debug mode or not
    EXPECT_TRUE(log.Contains("PlayerData.json"));

    auto aside = SetAside(env.datas(), "PlayerData.json");
    ASSERT_EQ(aside.size(), 1u);
    // The suffix is the environment's clock to the second, 2026-03-03 10:00:00 by default, which
    // makes the name predictable here.
    EXPECT_EQ(aside[0].filename(), "PlayerData.json.corrupt-20260303T100000");
    EXPECT_EQ(Get(aside[0]), torn);
    // The recovered version is back in place before anyone saves.
    EXPECT_EQ(Get(env.file("PlayerData")), R"({"xp":100,"stages":[1,2]})");
}

TEST_F(PlayerDataToolsTest, BrokenFileWithoutBackupIsKeptAndNeverOverwritten) {
    struct Case {
        std::string name, text;
    };
    // A is no JSON at all. B is valid JSON, but a record with named fields needs an object at the
    // top. C has a byte order mark in front of a cut-off object, so skipping the mark must not
    // hide the damage.
    const Case cases[] = {{"A", "not json"}, {"B", "[1,2]"}, {"C", "\xEF\xBB\xBF{\"xp\":"}};
    for (const Case& c : cases) {
        Put(env.file(c.name), c.text);
        auto loaded = store.Load<Progress>(c.name);
        EXPECT_EQ(loaded.status, SaveLoadStatus::Broken) << c.name;
        EXPECT_FALSE(loaded.value);
        // The owner now saves its defaults: the damaged file must still be there to look at.
        ASSERT_TRUE(store.SavePlayerData(Progress{}, c.name));
        auto aside = SetAside(env.datas(), c.name + ".json");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(Get(aside[0]), c.text);
    }
    // A broken backup is kept too, before the next save replaces it.
    Put(env.file("D"), "{");
    Put(fs::path(env.file("D")) += ".bak", "[");
    EXPECT_EQ(store.Load<Progress>("D").status, SaveLoadStatus::Broken);
    EXPECT_EQ(SetAside(env.datas(), "D.json").size(), 1u);
    EXPECT_EQ(SetAside(env.datas(), "D.json.bak").size(), 1u);
    // Two broken loads within one second are kept apart.
    Put(env.file("A"), "broken again");
    store.Load<Progress>("A");
    // The clock has stood still since the first broken A, so both copies have the same time stamp.
    // The second needs a different name or it would replace the first.
    EXPECT_EQ(SetAside(env.datas(), "A.json").size(), 2u);
}

TEST_F(PlayerDataToolsTest, MissingOrEmptyFileFallsBackToTheBackup) {
    store.SavePlayerData(Progress{1, {}}, "Knapsack");
    store.SavePlayerData(Progress{2, {}}, "Knapsack");
    fs::remove(env.file("Knapsack"));
    // The second save moved xp 1 to the backup, so losing the main file costs one save and not the
    // whole record.
    EXPECT_EQ(store.Load<Progress>("Knapsack").value->xp, 1);
    Put(env.file("Knapsack"), "");
    // The same empty file without a backup would be a first run. With a usable backup it is a loss
    // to recover from.
    EXPECT_EQ(store.Load<Progress>("Knapsack").status, SaveLoadStatus::Recovered);
}

TEST_F(PlayerDataToolsTest, BomAndMemberDamageStillLoad) {
    Put(env.file("PlayerData"), "\xEF\xBB\xBF{\"xp\":\"lots\",\"stages\":[4]}");
    engine::LogCapture log;
    auto loaded = store.Load<Progress>("PlayerData");
    EXPECT_EQ(loaded.status, SaveLoadStatus::Loaded);
    // A member of the wrong type costs only that member: xp keeps its default 0, stages still
    // loads, and the file stays in place because the text as a whole parses.
    EXPECT_EQ(loaded.value->xp, 0);
    EXPECT_EQ(loaded.value->stages, std::vector<int>{4});
    EXPECT_TRUE(log.Contains("xp"));
    EXPECT_TRUE(SetAside(env.datas(), "PlayerData.json").empty());
}

TEST_F(PlayerDataToolsTest, FailedWriteIsLoggedKeptAndRetried) {
    // A plain file where the save folder belongs: nothing can be written.
    Put(env.root() / "Datas", "in the way");
    engine::LogCapture log;
    EXPECT_FALSE(store.SavePlayerData(Progress{7, {}}, "PlayerShopData"));
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_GE(log.ErrorCount(), 1);
    // A failed flush keeps the record waiting, so it can be tried again as often as needed.
    EXPECT_FALSE(store.FlushPending());  // still blocked: nothing lost, nothing thrown

    fs::remove(env.root() / "Datas");
    // The next change of any record writes the earlier one too.
    EXPECT_TRUE(store.SavePlayerData(Progress{1, {}}, "PlayerAdsData"));
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(Get(env.file("PlayerShopData")), R"({"xp":7,"stages":[]})");

    // A later save of the same record replaces what was waiting.
    Put(env.file("Knapsack"), "{}");
    fs::remove(env.file("Knapsack"));
    fs::create_directory(env.file("Knapsack"));  // a folder in its place: rename fails
    EXPECT_FALSE(store.SavePlayerData(Progress{1, {}}, "Knapsack"));
    EXPECT_FALSE(store.SavePlayerData(Progress{2, {}}, "Knapsack"));
    fs::remove(env.file("Knapsack"));
    // Only the newest version waits for each record: xp 2 replaced xp 1 in memory, so the flush
    // writes 2.
    EXPECT_TRUE(store.FlushPending());
    EXPECT_EQ(Get(env.file("Knapsack")), R"({"xp":2,"stages":[]})");
}

TEST_F(PlayerDataToolsTest, DateTimesAndCountsSurviveTheFileExactly) {
    PlayerHeroData roster;
    // 840 and -720 minutes are offsets of +14:00 and -12:00, paired with the smallest and largest
    // ticks. Ticks and offset are compared separately below, so a time moved to another offset
    // would show.
    const engine::DateTime times[] = {engine::DateTime::MinValue(), engine::DateTime::MaxValue(),
                                      engine::DateTime::FromTicks(0, 840),
                                      engine::DateTime::FromTicks(engine::DateTime::MaxTicks, -720),
                                      engine::DateTime::FromCivil(2026, 12, 22, 23, 5, 6, 789, 480)};
    // The same hero five times is fine here: the store saves records as they are, and repairing a
    // roster is left to its controller.
    for (const auto& t : times) roster.playerHeroItems.push_back({8010, 1, 1, 0, t});
    ASSERT_TRUE(store.SavePlayerData(roster, "PlayerHeroData"));
    auto back = store.LoadPlayerData<PlayerHeroData>("PlayerHeroData");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->playerHeroItems.size(), std::size(times));
    for (size_t i = 0; i < std::size(times); ++i) {
        EXPECT_EQ(back->playerHeroItems[i].breakThroughTime.ticks(), times[i].ticks()) << times[i].ToIso8601();
        EXPECT_EQ(back->playerHeroItems[i].breakThroughTime.offsetMinutes(), times[i].offsetMinutes());
    }
    EXPECT_NE(Get(env.file("PlayerHeroData")).find("\"0001-01-01T00:00:00.0000000+00:00\""), std::string::npos);

    // Both counts would be rounded if they passed through a double. This record is a bare list, so
    // its file has an array at the top, unlike Progress.
    std::vector<KnapsackItem> items{{50002, "金币", INT64_MAX, ""}, {50003, "钻石", 9'007'199'254'740'993, ""}};
    ASSERT_TRUE(store.SavePlayerData(items, "Knapsack"));
    auto counts = store.LoadPlayerData<std::vector<KnapsackItem>>("Knapsack");
    ASSERT_TRUE(counts);
    EXPECT_EQ((*counts)[0].num, INT64_MAX);
    EXPECT_EQ((*counts)[1].num, 9'007'199'254'740'993);
    EXPECT_EQ((*counts)[0].name, "金币");
}

TEST_F(PlayerDataToolsTest, AnUnreadableFileIsMovedAsideBeforeAnythingIsWritten) {
    // A folder under the file's name exists but cannot be read, so the status is Broken and not
    // Missing. It is moved aside whole, with its contents.
    fs::create_directories(env.file("PlayerData"));  // something that cannot be read as a file
    Put(env.file("PlayerData") / "inside", "kept");
    engine::LogCapture log;
    EXPECT_EQ(store.Load<Progress>("PlayerData").status, SaveLoadStatus::Broken);
    EXPECT_GE(log.ErrorCount(), 1);
    auto aside = SetAside(env.datas(), "PlayerData.json");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Get(aside[0] / "inside"), "kept");
    // The load freed the name, so this save succeeds. Without a load first, a folder in the way
    // makes the save fail, as in the failed-write test above.
    EXPECT_TRUE(store.SavePlayerData(Progress{1, {}}, "PlayerData"));
    EXPECT_EQ(Get(env.file("PlayerData")), R"({"xp":1,"stages":[]})");
}

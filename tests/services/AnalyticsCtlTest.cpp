/*
 * Checks what analytics leaves on disk by running the real component in a test world and reading
 * its log back, one JSON object per line. The fixture configures the component while its object is
 * inactive, then wakes it and steps a frame; events come through EventTools or straight from
 * OnEvent. The cases cover an install id that outlives the component, a disabled component that
 * leaves no files, and a data folder that cannot be used.
 */
#include "services/AnalyticsCtl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "services/EventTools.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"

namespace {

// env is declared before tw, so the world and its objects are torn down while the player
// environment still exists.
struct AnalyticsFixture : ::testing::Test {
    qftest::PlayerTestEnv env;
    qftest::TestWorld tw;
    AnalyticsCtl& Make(bool enabled) {
        // Settings are in place before it wakes, as when the scene data made it.
        engine::GameObject& go = engine::GameObject::Create("AnalyticsCtl");
        go.SetActive(false);
        auto& a = go.AddComponent<AnalyticsCtl>();
        a.appKey = "5f22fc13d61628cf4af19d8a";
        a.channel = "test";
        a.enabled = enabled;
        go.SetActive(true);
        tw.Step();
        return a;
    }
    // A log that was never written gives an empty list; a malformed line makes the parser throw
    // and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(env.root() / AnalyticsCtl::kLogFile);
        for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
        return out;
    }
};

}  // namespace

TEST_F(AnalyticsFixture, EventsCarryTheKeyChannelAndOneInstallIdKeptAcrossRuns) {
    AnalyticsCtl& first = Make(true);
    EventTools::Instance().CreateArmy(101, 2);
    const std::string id = first.userId();
    EXPECT_EQ(id.size(), 32u);
    // The first component is gone before the second is made, so the id has to come from what was
    // kept on disk.
    engine::Object::Destroy(first.gameObject());
    tw.Step();
    AnalyticsCtl& second = Make(true);
    EXPECT_EQ(second.userId(), id);

    const auto lines = Lines();
    // The log is appended to across both runs: Login and CreateArmy from the first, then one line
    // from waking the second.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Login");
    EXPECT_EQ(lines[0]["appKey"], "5f22fc13d61628cf4af19d8a");
    EXPECT_EQ(lines[0]["channel"], "test");
    EXPECT_EQ(lines[1]["event"], "CreateArmy");
    EXPECT_EQ(lines[1]["values"]["stageID"], "101");
    EXPECT_EQ(lines[1]["values"]["soldierID"], "2");
    for (const auto& l : lines) EXPECT_EQ(l["values"]["UserID"], id);
    // Nothing of it is a save record.
    EXPECT_FALSE(engine::Files::Exists(env.datas() / "install_id"));
}

TEST_F(AnalyticsFixture, SwitchedOffItWritesNothingAndMakesNoId) {
    AnalyticsCtl& a = Make(false);
    a.OnEvent("StageWin", {{"stageID", "1"}});
    EXPECT_TRUE(a.userId().empty());
    EXPECT_FALSE(engine::Files::Exists(env.root() / AnalyticsCtl::kLogFile));
    EXPECT_FALSE(engine::Files::Exists(env.root() / AnalyticsCtl::kInstallIdFile));
    EXPECT_TRUE(AnalyticsCtl::IsValidAppKey("5f22fc13d61628cf4af19d8a"));
    // The same key with its last character changed to g, which is not a hexadecimal digit.
    EXPECT_FALSE(AnalyticsCtl::IsValidAppKey("5f6q2m2w2q2u5q8d9m4k7f3i"));
}

// A data folder that cannot be made (a file in its place) loses the log, never the game.
TEST(AnalyticsUnusableFolder, AFileWhereTheFolderShouldBeIsNoCrash) {
    qftest::TempDir tmp;
    const auto blocked = tmp / "profile";
    { std::ofstream(blocked) << "not a folder"; }
    qftest::PlayerTestEnv env;
    // Set before the component wakes, so it meets the blocked path from the start.
    PlayerDataTools::Instance().SetDataFolder(blocked);
    qftest::TestWorld tw;
    engine::GameObject& go = engine::GameObject::Create("AnalyticsCtl");
    go.SetActive(false);
    auto& a = go.AddComponent<AnalyticsCtl>();
    a.appKey = "5f22fc13d61628cf4af19d8a";
    go.SetActive(true);
    tw.Step();
    EXPECT_NO_THROW(EventTools::Instance().CreateArmy(101, 2));
    EXPECT_NO_THROW(a.OnEvent("Login"));
    // The file in the way must be neither removed nor replaced by a folder.
    EXPECT_TRUE(engine::Files::IsRegularFile(blocked));
}

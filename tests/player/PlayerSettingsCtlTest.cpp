/*
 * Checks the defaults of the player's settings, that changed switches and an accepted battle speed
 * are still there once the controller is rebuilt, and that a speed out of range is turned down by
 * the setter and read from the file as 1.
 */
#include "player/PlayerSettingsCtl.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/player/PlayerTestEnv.h"

namespace {

class PlayerSettingsCtlTest : public ::testing::Test {
protected:
    // env is a member, so its folder and clock are in place before this body runs and stay until
    // the destructor's reset is over.
    PlayerSettingsCtlTest() { PlayerSettingsCtl::ResetForTests(); }
    ~PlayerSettingsCtlTest() override { PlayerSettingsCtl::ResetForTests(); }
    PlayerSettingsCtl& Restart() {
        PlayerSettingsCtl::ResetForTests();
        return PlayerSettingsCtl::Instance();
    }
    qftest::PlayerTestEnv env;
};

}  // namespace

TEST_F(PlayerSettingsCtlTest, SwitchesSurviveARestartAndBadSpeedsAreRefused) {
    auto& s = PlayerSettingsCtl::Instance();
    EXPECT_TRUE(s.IsMusicOn());
    EXPECT_EQ(s.BattleSpeed(), 1);
    // Building the controller and reading defaults must leave no file behind.
    EXPECT_FALSE(engine::Files::Exists(env.file("PlayerSettings")));
    s.SetMusicOn(false);
    s.SetBattleSpeed(2);
    s.SetBattleSpeed(7);  // refused, keeps 2
    auto& again = Restart();
    EXPECT_FALSE(again.IsMusicOn());
    EXPECT_TRUE(again.IsSoundOn());
    EXPECT_EQ(again.BattleSpeed(), 2);
}

TEST_F(PlayerSettingsCtlTest, ASpeedOutOfRangeInTheFileReadsAsOne) {
    engine::Files::CreateFolders(env.datas());
    ASSERT_TRUE(engine::Files::WriteAtomic(env.file("PlayerSettings"), R"({"musicOn":false,"battleSpeed":9})"));
    auto& s = Restart();
    EXPECT_FALSE(s.IsMusicOn());
    EXPECT_EQ(s.BattleSpeed(), 1);
}

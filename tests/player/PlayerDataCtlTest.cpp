/*
 * Drives the player profile singleton through stage and chapter progress, experience, one-time
 * flags and the phone window, and checks what reaches the save file. The first Instance() call
 * after a reset loads the file or writes a new profile, so a test that plants a file does so
 * before that call. Changes go in through the singleton and are read back from its getters, from
 * the file text, or from a fresh instance made by Restart(). The clock, tables and event log are
 * shared through the fixture.
 */
#include "player/PlayerDataCtl.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/player/EventLog.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"

using engine::DateTime;
using engine::Files;

namespace {

class PlayerDataCtlTest : public ::testing::Test {
protected:
    // The body runs once env, tables and bus are built. Dropping any instance left over here makes
    // the next Instance() load from this test's folder.
    PlayerDataCtlTest() {
        PlayerDataCtl::ResetForTests();
        // Listeners see the saved state.
        bus.onPassNewStage = [this] { savedWhenPublished = Files::ReadWholeFile(env.file("PlayerData")).text; };
    }
    ~PlayerDataCtlTest() override { PlayerDataCtl::ResetForTests(); }
    // Forces a reload from disk, so a value seen afterwards must have been saved. Tests fetch the
    // instance again after it instead of reusing an earlier reference.
    PlayerDataCtl& Restart() {
        PlayerDataCtl::ResetForTests();
        return PlayerDataCtl::Instance();
    }
    std::string File() const { return Files::ReadWholeFile(env.file("PlayerData")).text; }

    // The last argument is the offset in minutes: 480 is eight hours, which is why the saved
    // showTime ends in +08:00.
    qftest::PlayerTestEnv env{DateTime::FromCivil(2026, 3, 3, 10, 0, 0, 0, 480)};
    qftest::PlayerTables tables;
    qftest::EventLog bus;
    // Bound to the log inside bus, so it has to stay declared after it.
    std::vector<std::string>& events = bus.seen;
    std::string savedWhenPublished;
};

}  // namespace

TEST_F(PlayerDataCtlTest, FirstStartWritesTheNewProfileAtOnce) {
    auto& profile = PlayerDataCtl::Instance();
    // Nothing has been changed yet, so Instance() itself wrote this text. The whole string is
    // compared, which makes the order of the members part of the check.
    EXPECT_EQ(File(),
              R"({"chapterData":{},"stageData":{},"perfectRewardData":{},"passGuides":{},"totalXP":0,)"
              R"("isFirstHaveHeroLose":false,"getChapterBox":{},"isShowPhone":true,)"
              R"("showTime":"2026-03-03T10:00:00.0000000+08:00"})");
    EXPECT_EQ(profile.GetCurrentStage(), -1);
    EXPECT_EQ(profile.GetNextStageID(), 1);
    EXPECT_EQ(profile.GetCurrentPassMaxChapter(), 0);
}

TEST_F(PlayerDataCtlTest, OldFilesLoadWithDefaultsForWhatTheyLack) {
    std::filesystem::create_directories(env.datas());
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; read through a
    // double it would come back as ...992. The unknown member "future" must not stop the load.
    Files::WriteAtomic(env.file("PlayerData"), R"({"stageData":{"1":true,"2":false},"totalXP":9007199254740993,"future":1})");
    auto& profile = PlayerDataCtl::Instance();
    EXPECT_TRUE(profile.IsPassStage(1));
    EXPECT_FALSE(profile.IsPassStage(2));  // present but false counts as not passed
    EXPECT_FALSE(profile.IsGerPerfectReward(1));
    EXPECT_TRUE(profile.data().perfectRewardData.empty());
    EXPECT_EQ(profile.GetPlayerTotalXP(), 9007199254740993);
    EXPECT_FALSE(profile.data().isShowPhone);  // an old file without the member reads false
    EXPECT_EQ(profile.GetCurrentStage(), 1);
}

TEST_F(PlayerDataCtlTest, PassingStagesWalksThroughChaptersToTheEnd) {
    auto& profile = PlayerDataCtl::Instance();
    profile.PassStage(1);
    profile.PassStage(2);
    EXPECT_EQ(profile.GetNextStageID(), 3);
    EXPECT_FALSE(profile.IsPassChapter(0));
    profile.PassStage(3);  // the last stage of chapter 0
    EXPECT_TRUE(profile.IsPassChapter(0));
    EXPECT_EQ(profile.GetNextStageID(), 101);
    EXPECT_EQ(profile.GetCurrentPassMaxChapter(), 1);
    EXPECT_EQ(profile.GetNextChapter(), 2);
    // Chapter 1 is now the current one with none of its five stages passed. Four of five give the
    // 0.8 below.
    EXPECT_FLOAT_EQ(profile.GetChapterStageProgres(), 0.0f);
    for (int s = 101; s <= 104; ++s) profile.PassStage(s);
    EXPECT_FLOAT_EQ(profile.GetChapterStageProgres(), 0.8f);
    EXPECT_EQ(profile.GetChapterPassedStage(1), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(profile.GetPassStageNumInChapter(1), 4);

    profile.PassStage(105);  // the last stage of the campaign
    EXPECT_TRUE(profile.IsPassChapter(1));
    EXPECT_EQ(profile.GetNextStageID(), PlayerDataCtl::CampaignComplete);
    EXPECT_TRUE(profile.IsCampaignComplete());
    EXPECT_FLOAT_EQ(profile.GetChapterStageProgres(), 1.0f);
    EXPECT_EQ(profile.GetCurrentPassMaxChapter(), 2);  // below the last chapter id: the one after
    EXPECT_EQ(profile.GetNextChapter(), 2);            // no chapter 3

    // Three passes in chapter 0 and five in chapter 1 make eight: finishing a chapter adds no
    // event of its own.
    EXPECT_EQ(events.size(), 8u);
    EXPECT_EQ(events.back(), "PassNewStage:105");
    // The listener read the file during the event, so finding 105 there proves that PassStage
    // saves before it publishes.
    EXPECT_NE(savedWhenPublished.find("\"105\":true"), std::string::npos);
    EXPECT_EQ(Restart().GetNextStageID(), PlayerDataCtl::CampaignComplete);
}

TEST_F(PlayerDataCtlTest, TheLastChapterIsTheHighestTheMaxChapterCanBe) {
    tables.Put("chapterdata", R"([{"id":0},{"id":1}])");
    // The reset makes the chapter tools take up the shortened table just put in place. It comes
    // before the profile is first used.
    ChapterDataTools::ResetForTests();
    auto& profile = PlayerDataCtl::Instance();
    for (int s : {1, 2, 3, 101, 102, 103, 104, 105}) profile.PassStage(s);
    // The same eight passes give 2 with the ordinary tables; with chapter 1 as the highest id the
    // result stops at 1.
    EXPECT_EQ(profile.GetCurrentPassMaxChapter(), 1);
}

TEST_F(PlayerDataCtlTest, PassingTheSameStageTwiceLeavesTheFileByteForByte) {
    auto& profile = PlayerDataCtl::Instance();
    profile.PassStage(101);
    const std::string once = File();
    profile.PassStage(101);
    EXPECT_EQ(File(), once);
    // A repeated pass changes nothing in the file but is still announced, so listeners must cope
    // with the same stage twice.
    EXPECT_EQ(events, (std::vector<std::string>{"PassNewStage:101", "PassNewStage:101"}));
}

TEST_F(PlayerDataCtlTest, UnknownStagesAreRefused) {
    auto& profile = PlayerDataCtl::Instance();
    const std::string before = File();
    engine::LogCapture log;
    profile.PassStage(999);
    // A refusal leaves no trace in the profile: the file is unchanged, no event goes out and no
    // chapter -1 counts as passed. Only the log tells of it.
    EXPECT_EQ(File(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(profile.IsPassChapter(-1));
    EXPECT_GE(log.ErrorCount(), 1);
}

TEST_F(PlayerDataCtlTest, FlagsGuidesChestsAndRewardsAreSaved) {
    auto& profile = PlayerDataCtl::Instance();
    profile.PassGuide(4);
    // An action despite its name: it records the chest of chapter 1 as taken, and IsGetChapterBox
    // is the question. GerPerfectReward below works the same way.
    profile.GetChapterBox(1);
    profile.GerPerfectReward(102);
    profile.ChangeFirstHaveHeroLose();
    auto& again = Restart();
    EXPECT_TRUE(again.IsPassGuide(4));
    EXPECT_FALSE(again.IsPassGuide(5));
    EXPECT_TRUE(again.IsGetChapterBox(1));
    EXPECT_FALSE(again.IsGetChapterBox(0));
    EXPECT_TRUE(again.IsGerPerfectReward(102));
    EXPECT_TRUE(again.IsFirstHaveHeroLose());
}

TEST_F(PlayerDataCtlTest, ExperienceIs64BitSaturatesAndGivesTheLevel) {
    auto& profile = PlayerDataCtl::Instance();
    profile.ChangePlayerXP(120);
    EXPECT_EQ(profile.GetPlayerLevel(), 2);
    // Level 1 takes 100 of the 120 points, leaving 20 of the 150 that level 2 needs.
    EXPECT_EQ(profile.GetPlayerCurrentLevelXP(), 20);
    EXPECT_FLOAT_EQ(profile.GetPlayerLevelUpProgress(), 20.0f / 150.0f);
    profile.ChangePlayerXP(-5);
    EXPECT_EQ(profile.GetPlayerTotalXP(), 115);
    // 115 + INT64_MAX does not fit in 64 bits, so the total stops at the maximum instead of
    // wrapping to a negative number.
    profile.ChangePlayerXP(INT64_MAX);
    EXPECT_EQ(profile.GetPlayerTotalXP(), INT64_MAX);
    EXPECT_EQ(Restart().GetPlayerTotalXP(), INT64_MAX);
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerLevel(), 4);
}

TEST_F(PlayerDataCtlTest, PhoneWindowComesBackOnAnotherDayOfTheMonth) {
    auto& profile = PlayerDataCtl::Instance();
    EXPECT_TRUE(profile.IsShowPhoneWindow());
    profile.SetShowPhoneData(false);
    env.clock().AdvanceSeconds(3600);
    EXPECT_FALSE(profile.IsShowPhoneWindow());
    env.clock().Set(DateTime::FromCivil(2026, 4, 3, 9, 0, 0));  // the same day number a month on
    EXPECT_FALSE(profile.IsShowPhoneWindow());
    env.clock().Set(DateTime::FromCivil(2026, 4, 4, 9, 0, 0));
    // Day 4 differs from the stored day 3, so the question itself turns the flag back on, stamps
    // showTime with the current time and saves both. It is not a plain read.
    EXPECT_TRUE(profile.IsShowPhoneWindow());
    EXPECT_TRUE(Restart().data().isShowPhone);
    EXPECT_EQ(PlayerDataCtl::Instance().data().showTime, env.clock().Now());
}

TEST_F(PlayerDataCtlTest, ABrokenProfileIsRecoveredFromTheBackupNotReset) {
    auto& profile = PlayerDataCtl::Instance();
    profile.PassStage(1);
    profile.PassStage(2);
    // The newest file is torn; its backup holds the state before the last pass.
    Files::WriteAtomic(env.file("PlayerData"), "{\"chapterData\":{},\"stageData\":{\"1\":tr");
    engine::LogCapture log;
    // Passing stage 2 moved the file holding only stage 1 to the backup. The torn text went
    // straight into the main file and left that backup alone, so stage 1 returns and stage 2 is
    // lost.
    auto& again = Restart();
    EXPECT_TRUE(again.IsPassStage(1));
    EXPECT_FALSE(again.IsPassStage(2));
    EXPECT_GE(log.ErrorCount(), 1);
    // Without a usable backup the first-run profile is written, and the broken file is kept.
    Files::WriteAtomic(env.file("PlayerData"), "garbage");
    Files::WriteAtomic(Files::BackupPathOf(env.file("PlayerData")), "garbage too");
    EXPECT_EQ(Restart().GetCurrentStage(), -1);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(env.datas()))
        kept += entry.path().filename().string().starts_with("PlayerData.json.corrupt-");
    // One copy is the torn file and one the "garbage". The broken backup is set aside under a name
    // with .bak in it, which this prefix does not match. The clock has not moved, so the two
    // copies must also get different names.
    EXPECT_EQ(kept, 2);
}

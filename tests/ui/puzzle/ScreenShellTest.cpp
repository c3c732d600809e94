// The one screen shell, checked the way a player meets it: the picture scripts of both modes open
// every window the game shows, and at each picture the screen is audited (nothing covers a
// control of the top window, every label fits its box) instead of being written.
#include "engine/script/ScriptDriver.h"
#include "tests/ui/puzzle/PuzzleGame.h"
#include "ui/common/ScreenAudit.h"
#include "player/PlayerDataCtl.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/island/WindowBase.h"
#include "ui/puzzle/VorlakUICtl.h"

namespace qftest {
namespace {

class Audited : public PuzzleGame {
protected:
    using PuzzleGame::PuzzleGame;
    // Plays the script to its end; every problem the audit finds at its pictures, one per line.
    std::string AuditAtShots(const std::filesystem::path& file, std::string& error) {
        std::string problems;
        engine::World& world = tw->world;
        engine::ScriptDriver d(world, file);
        d.onShot = [&world, &problems](const std::string& shot) {
            for (const std::string& p : ScreenAudit::Check(world)) problems += shot + ": " + p + "\n";
        };
        error = Drive(d);
        return problems;
    }
};

class PuzzlePictures : public Audited, public ::testing::WithParamInterface<const char*> {};

TEST_P(PuzzlePictures, EveryWindowTheyOpenIsReachableAndReadable) {
    std::string error;
    EXPECT_EQ(AuditAtShots(Scripts() / GetParam(), error), "");
    EXPECT_EQ(error, "");
}

INSTANTIATE_TEST_SUITE_P(ScreenShell, PuzzlePictures,
                         ::testing::Values("puzzle-stage.txt", "puzzle-shop.txt", "puzzle-heroes.txt", "puzzle-windows.txt"));

// The island pictures start from a new player's empty profile with seed 1.
class IslandPictures : public Audited {
protected:
    IslandPictures() : Audited(nullptr, 1) {}
};

TEST_F(IslandPictures, EveryWindowTheyOpenIsReachableAndReadable) {
    std::string error;
    EXPECT_EQ(AuditAtShots(SourceDir() / "docs/island-screens.script", error), "");
    EXPECT_EQ(error, "");
}

// The stage map after the first chapter: its pictures, the chest hint, the ship.
class IslandMapPictures : public Audited {
protected:
    IslandMapPictures() : Audited("profile-chapter0", 1) {}
};

TEST_F(IslandMapPictures, EveryWindowTheyOpenIsReachableAndReadable) {
    std::string error;
    EXPECT_EQ(AuditAtShots(Scripts() / "island-map.txt", error), "");
    EXPECT_EQ(error, "");
}

// The island hero windows, on a profile with two heroes owned and fragments to spend.
class HeroPictures : public Audited {
protected:
    HeroPictures() : Audited("heroes", 1) {}
};

TEST_F(HeroPictures, EveryHeroWindowIsReachableAndReadable) {
    std::string error;
    EXPECT_EQ(AuditAtShots(Scripts() / "hero-windows.txt", error), "");
    EXPECT_EQ(error, "");
}

// Phones from 16:9 to 20:9 in both modes' main pictures: every control lies wholly on the screen
// (nothing cut at the sides) and can be reached, every label fits.
struct Ratio {
    const char* script;  // under docs/scripts, clicks by name only
    const char* profile;
    uint32_t seed;
    engine::Vec2 screen;
};
class EveryRatio : public Audited, public ::testing::WithParamInterface<Ratio> {
protected:
    EveryRatio() : Audited(GetParam().profile, GetParam().seed, GetParam().screen) {}
};

TEST_P(EveryRatio, NothingIsCutAndEveryControlIsReachable) {
    std::string error;
    EXPECT_EQ(AuditAtShots(Scripts() / GetParam().script, error), "");
    EXPECT_EQ(error, "");
}

const Ratio kRatios[] = {
    {"tall-screens-island.txt", "profile-chapter0", 1, {540, 960}},
    {"tall-screens-island.txt", "profile-chapter0", 1, {540, 1170}},
    {"tall-screens-island.txt", "profile-chapter0", 1, {540, 1200}},
    {"tall-screens-puzzle.txt", "profile", 7, {540, 960}},
    {"tall-screens-puzzle.txt", "profile", 7, {540, 1170}},
    {"tall-screens-puzzle.txt", "profile", 7, {540, 1200}},
};
INSTANTIATE_TEST_SUITE_P(ScreenShell, EveryRatio, ::testing::ValuesIn(kRatios));

class ScreenShell : public Audited {};

TEST_F(ScreenShell, TheIslandMapShowsAPuzzleWinWhenItComesBack) {
    // The island map was built at start-up; a stage won in the puzzle mode moves its current tile.
    const int before = PlayerDataCtl::Instance().GetNextStageID();
    std::string error;
    AuditAtShots(Scripts() / "puzzle-stage.txt", error);
    ASSERT_EQ(error, "");
    const int next = PlayerDataCtl::Instance().GetNextStageID();
    ASSERT_NE(next, before);
    ASSERT_EQ(RunText("click btn_IslandMode\nframes 3\nexpect-active btn_PuzzleMode\n"), "");
    auto ringOn = [](int stageID) {
        engine::GameObject* node = engine::GameObject::Find("StageNode" + std::to_string(stageID));
        engine::GameObject* ring = node ? UITools::FindDescendant(*node, "Current") : nullptr;
        return ring && ring->activeSelf();
    };
    EXPECT_TRUE(ringOn(next));
    EXPECT_FALSE(ringOn(before));
}

TEST_F(ScreenShell, APurchaseConfirmationBlocksEverythingBelowIt) {
    // On the island's stage page, beside the mode switch: while the confirmation asks, the switch
    // is hidden, a tap where it was lands on the dim, and the start button is out of reach.
    ASSERT_EQ(RunText("wait 4\nexpect-active btn_PuzzleMode\n"), "");
    int confirmed = 0;
    ASSERT_NE(WindowBase::Instance->AskDiamondSpend(20, "购买2000金币", engine::Action::Anonymous([&] { ++confirmed; })),
              nullptr);
    ASSERT_EQ(RunText("wait 0.5\nexpect-inactive btn_PuzzleMode\ntap 940 1580\nwait 0.5\n"), "");
    EXPECT_FALSE(VorlakUICtl::Instance->IsPuzzleModeActive());
    UIShell* shell = UIShell::Instance.get();
    ASSERT_NE(shell, nullptr);
    ASSERT_NE(shell->TopWindow(), nullptr);
    EXPECT_EQ(shell->TopWindow()->name(), "ConfirmWindow(Clone)");
    const std::string below = RunText("click btn_GO\n");
    EXPECT_NE(below.find("covered by img_ShellDim"), std::string::npos) << below;
    EXPECT_EQ(RunText("click btn_ConfirmNo\nwait 0.5\nexpect-active btn_PuzzleMode\n"), "");
    EXPECT_FALSE(shell->HasOpenWindow());
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
}  // namespace qftest

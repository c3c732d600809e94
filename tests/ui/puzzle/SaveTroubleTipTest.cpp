// A save that cannot be written is told to the player once per spell of trouble, in the window
// that is up; the game plays on.
#include <fstream>

#include "tests/ui/island/ScreensFixture.h"
#include "ui/puzzle/SaveTroubleTip.h"

using namespace screenstest;

namespace savetrouble {
void Count(engine::GameObject& go, int& n) {
    if (go.name() == "txt_TxtMode" && go.activeInHierarchy())
        if (auto* t = go.GetComponent<engine::Text>(); t && t->text() == SaveTroubleTip::kText) ++n;
    for (const auto& c : go.transform().children()) Count(*c, n);
}
int TipsShown(engine::World& world) {
    int n = 0;
    world.ForEachRoot([&](engine::GameObject& root) { Count(root, n); });
    return n;
}
}  // namespace savetrouble
using savetrouble::TipsShown;

TEST_F(ScreensFixture, AFailingSaveIsToldOnceAndAgainOnlyAfterSavesWorkedAgain) {
    auto& tip = engine::GameObject::Create("SaveTroubleTip").AddComponent<SaveTroubleTip>();
    KnapsackCtl::Instance().ChangeItemNum(KnapsackCtl::GoldID, 5);
    tw.Step(3);
    EXPECT_EQ(tip.timesTold(), 0);

    // A file where the save folder should be: every write fails from now on.
    std::filesystem::remove_all(env.datas());
    { std::ofstream(env.datas()) << "in the way"; }
    for (int i = 0; i < 20; ++i) {
        KnapsackCtl::Instance().ChangeItemNum(KnapsackCtl::GoldID, 1);
        tw.Step(5);
        if (i == 0) EXPECT_EQ(TipsShown(tw.world), 1);
    }
    EXPECT_EQ(tip.timesTold(), 1);
    EXPECT_FALSE(PlayerDataTools::Instance().ProgressKept());
    EXPECT_GE(PlayerDataTools::Instance().failedWrites(), 20);
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 25);  // play goes on with the state in memory

    // Room again: the next save writes everything waiting; a later failure is told anew.
    std::filesystem::remove(env.datas());
    KnapsackCtl::Instance().ChangeItemNum(KnapsackCtl::GoldID, 1);
    tw.Step(2);
    EXPECT_TRUE(PlayerDataTools::Instance().ProgressKept());
    EXPECT_EQ(tip.timesTold(), 1);
    std::filesystem::remove_all(env.datas());
    { std::ofstream(env.datas()) << "in the way"; }
    KnapsackCtl::Instance().ChangeItemNum(KnapsackCtl::GoldID, 1);
    tw.Step(2);
    EXPECT_EQ(tip.timesTold(), 2);
    std::filesystem::remove(env.datas());
}

// The puzzle screens as a player meets them: the whole game scene on the scripts' profile, driven
// through the same pointer path as a finger, then the saves read back after a restart.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/shop/TreasureTools.h"
#include "player/ShopOffers.h"
#include "puzzle/VorlakGameCtl.h"
#include "tests/ui/puzzle/PuzzleGame.h"
#include "ui/puzzle/VorlakBoxOpen.h"
#include "ui/puzzle/VorlakTopUI.h"
#include "ui/puzzle/VorlakUICtl.h"

namespace qftest {
namespace {

// The scripts under docs/scripts also make the screenshots; here they only play.
std::string WithoutShots(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("shot ", 0) != 0) out << line << '\n';
    return out.str();
}

class PuzzleScreens : public PuzzleGame {
protected:
    std::string Play(const std::string& script) { return RunText(WithoutShots(Scripts() / script)); }
    int HeroLevel(int id) { return PlayerHeroDataCtl::Instance().GetHeroDataItem(id)->currentLevel; }
    int HeroStar(int id) { return PlayerHeroDataCtl::Instance().GetHeroDataItem(id)->heroStar; }
};

TEST_F(PuzzleScreens, StageFromTheMenuThroughTheFightToTheRewardIsKeptOverARestart) {
    ASSERT_EQ(Play("puzzle-stage.txt"), "");
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassStage(1));
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 5100);

    Restart();
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassStage(1));
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 50);
    EXPECT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\n"
                      "expect-text txt_GoldNum 5100\nexpect-text txt_PlayerExp 50\n"
                      "click btn_StartStage\nwait 4\nexpect-text txt_CurrentStageName 第2关\n"),
              "");
}

TEST_F(PuzzleScreens, ShopChestsAndGoldAreKeptOverARestart) {
    ASSERT_EQ(Play("puzzle-shop.txt"), "");
    auto& bag = KnapsackCtl::Instance();
    auto& shop = PlayerShopDataCtl::Instance();
    const int64_t diamonds = bag.GetDiamond(), gold = bag.GetGold();
    EXPECT_EQ(shop.GetClassicBoxNum(), 1);
    EXPECT_FALSE(shop.IsNextAdsBoxFree());
    EXPECT_GE(gold, 5000 + 400);  // the gold row; the chests may add more

    Restart();
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), diamonds);
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), gold);
    EXPECT_EQ(PlayerShopDataCtl::Instance().GetClassicBoxNum(), 1);
    EXPECT_FALSE(PlayerShopDataCtl::Instance().IsNextAdsBoxFree());
}

TEST_F(PuzzleScreens, HeroLevelUpBreakthroughAndStarAreKeptOverARestart) {
    ASSERT_EQ(Play("puzzle-heroes.txt"), "");
    Restart();
    EXPECT_EQ(HeroLevel(8010), 10);
    EXPECT_EQ(HeroStar(8010), 2);
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 4100);
    // Past the breakthrough the next level is for gold again.
    EXPECT_EQ(PlayerHeroDataCtl::Instance().GetHeroDataItem(8010)->heroLevelUpMode, HeroLevelUpMode::Update);
}

TEST_F(PuzzleScreens, ALevelUpWithoutTheGoldSpendsNothingAndPointsTheWay) {
    KnapsackCtl::Instance().ChangeItemNum(KnapsackCtl::GoldID, -4900);
    // The second owned slot (火箭炮手, level 3 for 300 gold), then a cat not owned (神射手).
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_HeroWindowShow\nframes 5\n"
                      "tap 417 520\nframes 5\nexpect-text txt_HeroInfoName 火箭炮手\n"
                      "click btn_img_HeroInfoUpgrade\nframes 5\nexpect-active btn_GetByStage\n"
                      "expect-text txt_HeroInfoLevel Lv.3\n"
                      "click btn_CloseNoResource\nframes 3\nclick btn_HeroInfocClose\nframes 3\n"
                      "tap 417 1360\nframes 5\nexpect-inactive btn_HeroInfocClose\n"),
              "");
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), 100);
    EXPECT_EQ(HeroLevel(8020), 3);
}

TEST_F(PuzzleScreens, TheTwoModesTakeTurnsOnOneProfile) {
    // Gold bought in the puzzle shop is the island's gold too, and the way back leads to the
    // same puzzle menu.
    EXPECT_EQ(RunText("wait 4\n"
                      "expect-inactive btn_StartStage\n"
                      "click btn_PuzzleMode\nframes 3\n"
                      "expect-active btn_StartStage\nexpect-inactive btn_PuzzleMode\n"
                      "click btn_ShopWindowShow\nframes 3\n"
                      "click btn_GetGoldByDiamond1\nframes 3\nclick btn_GetReword\nframes 3\n"
                      "click btn_CloseShopWindow\nframes 3\n"
                      "click btn_IslandMode\nframes 3\n"
                      "expect-inactive btn_StartStage\nexpect-active btn_PuzzleMode\n"
                      "wait 2\nexpect-text txt_GoldNum 5400\n"
                      "click btn_PuzzleMode\nframes 3\n"
                      "expect-active btn_StartStage\nexpect-text txt_GoldNum 5400\n"),
              "");
    // An island stage that ends returns to the map: the island menu stays, with its way over.
    ASSERT_EQ(RunText("click btn_IslandMode\nframes 3\nexpect-inactive btn_StartStage\n"), "");
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::ReturnToMap);
    EXPECT_EQ(RunText("frames 3\nexpect-inactive btn_StartStage\nexpect-active btn_PuzzleMode\n"), "");
}

TEST_F(PuzzleScreens, StageSideWindowsPauseAndTheNotEnoughPointer) {
    ASSERT_EQ(Play("puzzle-windows.txt"), "");
    EXPECT_EQ(KnapsackCtl::Instance().GetItemNum(50004), 0);  // both refresh tools spent
    EXPECT_EQ(VorlakGameCtl::Instance->GetStep(), VorlakGameStpe::None);  // the stage was left
}

TEST_F(PuzzleScreens, AfterTheFightIsConfirmedTheStageTakesNoMoreInput) {
    // A second press must not ask again (nor start a second battle), and the last block in the
    // tray stays there.
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_StartStage\nwait 4\n"
                      "drag 540 1740 540 940 0.6\nwait 1\ndrag 270 1740 345 970 0.6\nwait 1\n"
                      "click btn_StartFight\nframes 5\ntap 740 1180\nwait 0.2\n"
                      "click btn_StartFight\nwait 0.3\nexpect-inactive btn_Cancel\n"
                      "drag 810 1740 700 1300 0.6\nwait 1\n"),
              "");
    EXPECT_EQ(VorlakGameCtl::Instance->totalBlocks, 2);
}

TEST_F(PuzzleScreens, AShortTapTurnsATrayBlockAndAHoldPicksItUpUnturned) {
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_StartStage\nwait 4\n"), "");
    auto* game = VorlakGameCtl::Instance.get();
    const int shape = game->GetOfferedBlock(0)->itemData.id;
    const int turned = game->GetOfferedBlock(0)->itemData.Rotate;
    ASSERT_NE(shape, turned);
    ASSERT_EQ(RunText("tap 270 1740\nframes 5\n"), "");
    EXPECT_EQ(game->GetOfferedBlock(0)->itemData.id, turned);
    // Held in place past half a second: picked up (and let go where it was), not turned again.
    int picked = -1;
    net::quillfen::EventCenter::Instance().AddListener(
        net::quillfen::EventKey::SelBlock, engine::ActionT<int>::Bind(game, "test-picked", [&picked](int id) { picked = id; }));
    ASSERT_EQ(RunText("drag 270 1740 270 1740 0.8\nwait 1\n"), "");
    EXPECT_EQ(picked, game->GetOfferedBlock(0)->id);
    EXPECT_EQ(game->GetOfferedBlock(0)->itemData.id, turned);
    EXPECT_EQ(game->totalBlocks, 0);
}

TEST_F(PuzzleScreens, XpIsCreditedBeforeItsAnimationPlays) {
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\n"), "");
    auto* top = VorlakTopUI::Instance.get();
    ASSERT_NE(top, nullptr);
    int finished = 0;
    top->SetReportReword(120, 10, 0, engine::Action::Bind(top, "count", [&finished] { ++finished; }));
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 120);
    // The game closes mid-animation: nothing of the gain is lost.
    Restart();
    EXPECT_EQ(PlayerDataCtl::Instance().GetPlayerTotalXP(), 120);
    EXPECT_EQ(finished, 0);
}

TEST_F(PuzzleScreens, ReportGainsCallBackOncePerCurrencyGained) {
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\n"), "");
    auto* top = VorlakTopUI::Instance.get();
    ASSERT_NE(top, nullptr);
    struct Case { int coin, diamond, calls; };
    for (const Case c : {Case{0, 0, 0}, Case{5, 0, 1}, Case{5, 5, 2}}) {
        int finished = 0;
        top->SetReportReword(30, c.coin, c.diamond, engine::Action::Bind(top, "count", [&finished] { ++finished; }));
        tw->Step(120);
        EXPECT_FALSE(top->IsAnimating());
        EXPECT_EQ(finished, c.calls) << c.coin << " gold, " << c.diamond << " diamonds";
    }
}

TEST(PuzzleTopBar, XpSplitsAtEveryLevelCrossed) {
    // The shipped ladder: level 1 needs 100 XP, level 2 150.
    using S = VorlakTopUI::XpStep;
    TestWorld tw;
    struct Case { int64_t total, gain; std::vector<S> steps; };
    const Case cases[] = {
        {0, 50, {{50, false}}},
        {0, 100, {{100, true}}},                          // ends on the threshold: one pulse
        {0, 300, {{100, true}, {150, true}, {50, false}}},  // two levels and the rest
        {60, 40, {{40, true}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VorlakTopUI::PlanXpSteps(c.total, c.gain), c.steps) << c.total << " + " << c.gain;
}

TEST_F(PuzzleScreens, MenuRefusesAStageWithoutCatsOnTheLineUp) {
    Shutdown();
    std::ofstream(env.file("PlayerHeroData")) << R"({"battleHeroIDs":[],"playerHeroItems":[],"haveExclusives":{}})";
    Boot();
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_StartStage\nwait 1\n"
                      "expect-active btn_StartStage\nexpect-inactive StageLoading\n"),
              "");
    EXPECT_EQ(VorlakGameCtl::Instance->GetStep(), VorlakGameStpe::None);
}

TEST_F(PuzzleScreens, AChestLeftHalfWayIsPaidAndGrantedOnce) {
    auto& bag = KnapsackCtl::Instance();
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_ShopWindowShow\nframes 3\n"
                      "click btn_GetClassicBox\nframes 3\nexpect-active btn_OpenBox\n"),
              "");
    engine::GameObject* open = engine::GameObject::Find("btn_OpenBox");
    auto* box = open ? open->GetComponentInParent<VorlakBoxOpen>() : nullptr;
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->rewards().empty());
    int64_t fromChest = 0;
    for (const auto& r : box->rewards())
        if (r.itemId == KnapsackCtl::DiamondID) fromChest += r.num;
    const int64_t diamonds = bag.GetDiamond();
    EXPECT_EQ(diamonds, 500 - 160 + fromChest);
    const int64_t gold = bag.GetGold();
    // The game closes before the player collects: the chest is counted and its contents stay.
    Restart();
    EXPECT_EQ(KnapsackCtl::Instance().GetDiamond(), diamonds);
    EXPECT_EQ(KnapsackCtl::Instance().GetGold(), gold);
    EXPECT_EQ(PlayerShopDataCtl::Instance().GetClassicBoxNum(), 1);
}

TEST_F(PuzzleScreens, AFreeChestOpensOnceEvenWhenNotCollected) {
    env.clock().AdvanceDays(3);  // a new profile waits two days for it
    ASSERT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_ShopWindowShow\nframes 3\n"
                      "click btn_GetClassicBoxFree\nframes 3\nexpect-active btn_OpenBox\n"),
              "");
    EXPECT_FALSE(ShopOffers::IsFreeDiamondBoxReady());
    Restart();
    EXPECT_EQ(RunText("wait 4\nclick btn_PuzzleMode\nframes 3\nclick btn_ShopWindowShow\nframes 3\n"
                      "expect-inactive btn_GetClassicBoxFree\nexpect-active btn_GetClassicBox\n"),
              "");
}

TEST_F(PuzzleScreens, AChestDrawsItsCountOfDifferentRewards) {
    for (const TreasureItem& chest : TreasureTools::Instance().treasureItems()) {
        const int want = std::min(chest.num, TreasureTools::Instance().GetDistinctRewardCount(chest.id));
        const auto rewards = VorlakBoxOpen::DrawRewards(chest);
        ASSERT_EQ(static_cast<int>(rewards.size()), want) << "chest " << chest.id;
        for (size_t i = 0; i < rewards.size(); ++i)
            for (size_t j = i + 1; j < rewards.size(); ++j)
                EXPECT_FALSE(rewards[i].itemId == rewards[j].itemId && rewards[i].num == rewards[j].num) << "chest " << chest.id;
    }
}

}  // namespace
}  // namespace qftest

// The stage map back from a won stage: the new cells fly onto the chapter picture under a mask,
// stage 3's key opens the ship before its chest, and the chapter chest's hint is a guide bubble.
#include "ScreensFixture.h"

#include "config/stage/StageMgr.h"
#include "engine/ui/Toggle.h"
#include <cmath>

#include "engine/ui/Image.h"
#include "ui/common/SpriteTools.h"
#include "ui/common/UITools.h"
#include "ui/island/GetBlockWindow.h"
#include "ui/island/StageBlockShow.h"
#include "ui/island/StageWindow.h"
#include "ui/island/WindowBase.h"

using namespace screenstest;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
struct StageMap : ScreensFixture {
    StageWindow* map() { return StageWindow::Instance.get(); }
    WindowBase* root() { return WindowBase::Instance.get(); }
    // Wins `stage` as the report does: the pass first, then the new block.
    void ReturnFrom(int stage) {
        PlayerDataCtl::Instance().PassStage(stage);
        EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
        EventCenter::Instance().EventTrigger(EventKey::GetNewBlock, stage);
    }
    static bool ChestOpen() { return Active("btn_OpenBox"); }
};
}  // namespace

TEST_F(StageMap, TheNewCellsFlyOntoThePictureUnderAMaskThenTheMapIsFree) {
    ASSERT_NE(map(), nullptr);
    auto ended = std::make_shared<int>(0);
    EventCenter::Instance().AddListener(EventKey::GetBlockWindowBlockEndMove, engine::Action::Anonymous([ended] { ++*ended; }));
    ReturnFrom(1);
    EXPECT_TRUE(map()->returning());
    EXPECT_TRUE(root()->maskObj);
    EXPECT_FALSE(map()->isBtnGoClickAble);
    tw.StepSeconds(1.0);
    StageBlockShow* picture = map()->ChapterPicture(0);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->HasBlock(1));
    engine::GameObject* cells = UITools::FindDescendant(picture->gameObject(), "Stage1");
    ASSERT_NE(cells, nullptr);
    EXPECT_FALSE(cells->activeSelf());  // hidden while its copy flies
    EXPECT_TRUE(map()->getBlockWindow->busy());
    tw.StepSeconds(3.5);
    EXPECT_TRUE(cells->activeSelf());
    EXPECT_FALSE(map()->returning());
    EXPECT_FALSE(root()->maskObj);
    EXPECT_TRUE(map()->isBtnGoClickAble);
    EXPECT_EQ(*ended, 1);
    EXPECT_FALSE(ChestOpen());  // stage 1 has no chest
    EXPECT_FALSE(map()->getBlockWindow->gameObject().activeSelf());
}

TEST_F(StageMap, StageThreesKeyOpensTheShipAndItsChestFollows) {
    ASSERT_NE(map(), nullptr);
    PlayerDataCtl::Instance().PassStage(1);
    PlayerDataCtl::Instance().PassStage(2);
    ReturnFrom(3);
    tw.StepSeconds(4.0);  // the cells' flight
    EXPECT_TRUE(root()->maskObj);
    tw.StepSeconds(1.5);  // the key's flight
    auto* toggle = UITools::FindDescendant(map()->gameObject(), "tog_ShowOrHideShip");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->activeInHierarchy());
    EXPECT_TRUE(toggle->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(Active("con_ShipShow"));
    EXPECT_FALSE(ChestOpen());  // the ship shows first
    tw.StepSeconds(map()->shipStartTime + 0.5);
    EXPECT_FALSE(root()->maskObj);
    EXPECT_TRUE(ChestOpen());
    // Turned off by the player, the ship goes and the map comes back.
    toggle->GetComponent<engine::Toggle>()->setIsOn(false);
    EXPECT_FALSE(Active("con_ShipShow"));
    EXPECT_TRUE(Active("con_StageBlock"));
}

TEST_F(StageMap, TheShipToggleDoesNothingWhileIgnoredAndTheChestHintIsABubble) {
    ASSERT_NE(map(), nullptr);
    map()->IgnoreTog = true;
    map()->ShowShip(true);
    EXPECT_FALSE(Active("con_ShipShow"));
    map()->IgnoreTog = false;

    map()->ShowChapterBoxHint();
    map()->ShowChapterBoxHint();  // a second tap adds no second bubble
    tw.Step();
    int bubbles = 0;
    for (const auto& c : root()->GuideContainer->transform().children()) bubbles += c->name() == "ChapterBoxHint" && !c->isDestroying();
    EXPECT_EQ(bubbles, 1);
    EXPECT_EQ(TextOf("txt_GuideDIalogText"), "通关后可开启超级宝箱");
    tw.StepSeconds(2.5);
    EXPECT_FALSE(Active("ChapterBoxHint"));
}

TEST_F(StageMap, PassedStagesAreDrawnOnTheirChapterAndAStageWithoutAPictureStillEndsTheReturn) {
    PlayerDataCtl::Instance().PassStage(1);
    StageBlockShow* picture = map()->ChapterPicture(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasBlock(1));          // drawn when the pass was recorded
    EXPECT_EQ(picture->CreateBlock(101, false), nullptr);  // another chapter's stage
    // The centre is the mean of the cells.
    const engine::Vec2 c = picture->GetBlockCenter(1);
    EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));

    // An unknown stage: nothing flies, and the mask still goes.
    EventCenter::Instance().EventTrigger(EventKey::GetNewBlock, 999999);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(root()->maskObj);
    EXPECT_TRUE(map()->isBtnGoClickAble);
}

TEST_F(StageMap, AWonStageWearsAStarBadgeALockedOneALockAndTheNextOneNone) {
    PlayerDataCtl::Instance().PassStage(1);
    map()->BuildChapterMap();
    tw.Step();
    struct Row {
        int stage;
        bool badge;
        const char* picture;
    };
    for (const Row& r : {Row{1, true, "Textures/hero/StarYellow"}, Row{2, false, ""}, Row{3, true, "Textures/UI/lock"}}) {
        engine::GameObject* node = engine::GameObject::Find("StageNode" + std::to_string(r.stage));
        ASSERT_TRUE(node) << r.stage;
        engine::GameObject* badge = UITools::FindDescendant(*node, "Badge");
        ASSERT_TRUE(badge) << r.stage;
        EXPECT_EQ(badge->activeSelf(), r.badge) << r.stage;
        if (!r.badge) continue;
        engine::GameObject* mark = UITools::FindDescendant(*badge, "Mark");
        ASSERT_TRUE(mark) << r.stage;
        auto* img = mark->GetComponent<engine::Image>();
        ASSERT_TRUE(img && img->sprite) << r.stage;
        EXPECT_EQ(img->sprite, SpriteTools::Instance().GetSpriteByResourcePath(r.picture, true)) << r.stage;
    }
}

TEST_F(StageMap, AFinishedChapterPutsItsPieceOnTheShipThenItsChestLeadsToTheNextChapter) {
    ASSERT_NE(map(), nullptr);
    for (int s : {1, 2, 3, 101, 102, 103, 104, 105, 106, 107, 108, 109}) PlayerDataCtl::Instance().PassStage(s);
    ReturnFrom(110);
    EXPECT_EQ(map()->currentChapterID, 1);  // the map shows the chapter the stage belongs to
    tw.StepSeconds(2.0);                    // the cells in flight: no ship yet
    EXPECT_FALSE(Active("con_ShipShow"));
    tw.StepSeconds(1.0 + map()->chapterShipDelay + 0.3);  // landed, then a second on
    EXPECT_TRUE(Active("con_ShipShow"));
    EXPECT_FALSE(root()->maskObj);
    ASSERT_TRUE(ChestOpen());
    ASSERT_EQ(Run("click btn_OpenBox\nwait 0.2\nclick btn_GetReword\nwait 0.5\n"), 0) << error;
    EXPECT_EQ(map()->currentChapterID, 2);
    EXPECT_TRUE(PlayerDataCtl::Instance().IsPassChapter(1));
}

// The main menu's background makes way for the ship's view when the ship shows, and comes back.
#include "ScreensFixture.h"

#include "engine/ui/RectTransform.h"
#include "island/ShipCtl.h"
#include "ui/common/SwitchBG.h"
#include "ui/island/MainUI.h"

using namespace screenstest;

TEST_F(ScreensFixture, TheShipSlidesTheMenusBackgroundAwayAndBack) {
    engine::Image* bg = MainUI::Instance->GetSavedComponent<engine::Image>("img_MainUIBg");
    ASSERT_NE(bg, nullptr);
    auto& rt = engine::RectOf(bg->gameObject());
    const float rest = rt.anchoredPosition().y;
    ASSERT_TRUE(ShipCtl::switchBackground.alive());
    ShipCtl::switchBackground(true);  // what ShowShip asks
    tw.StepSeconds(SwitchBG::kSeconds + 0.1);
    EXPECT_NEAR(rt.anchoredPosition().y, rest - rt.rect().height, 0.5f);
    ShipCtl::switchBackground(false);  // HideShip
    tw.StepSeconds(SwitchBG::kSeconds + 0.1);
    EXPECT_NEAR(rt.anchoredPosition().y, rest, 0.01f);
}

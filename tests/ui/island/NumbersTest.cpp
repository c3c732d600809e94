// Numbers the screens show: no division by zero, no "NaN%", nothing outside its bar.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "island/RecruitEnergy.h"
#include "ui/island/ShopWindow.h"
#include "ui/island/StageMainUI.h"
#include "ui/island/StageWindow.h"

TEST(HudNumbers, EnergyBarCountsUpToItsCapAndStopsOnMissingSettings) {
    struct Case {
        float M, S, energy, time, dt;
        float wantEnergy, wantFill;
    };
    const Case cases[] = {
        {10, 2, 3, 2.0f, 0.1f, 4, 0.4f},      // a full step adds a point
        {10, 2, 3, 1.0f, 0.5f, 3, 0.375f},    // part of a step shows as part of a point
        {10, 2, 10, 1.5f, 0.5f, 10, 1},       // at the cap: full, and the timer rests
        {0, 2, 3, 0, 0.5f, 3, 1},             // no cap set: no division, no growth
        {10, 0, 3, 0, 0.5f, 3, 1},            // no step set: no point every frame
    };
    for (const Case& c : cases) {
        float e = c.energy, t = c.time;
        const float fill = RecruitEnergy::StepEnergy(e, t, c.dt, c.M, c.S);
        EXPECT_FLOAT_EQ(e, c.wantEnergy) << c.M << " " << c.S;
        EXPECT_NEAR(fill, c.wantFill, 1e-5) << c.M << " " << c.S;
        EXPECT_TRUE(std::isfinite(fill));
    }
}

TEST(HudNumbers, BossPanelNeverShowsNaN) {
    EXPECT_EQ(StageMainUI::BossShare(0, 0), 0);
    EXPECT_EQ(StageMainUI::BossPercent(StageMainUI::BossShare(0, 0)), "0%");
    EXPECT_EQ(StageMainUI::BossPercent(StageMainUI::BossShare(50, 200)), "25%");
    EXPECT_EQ(StageMainUI::BossPercent(StageMainUI::BossShare(std::numeric_limits<float>::quiet_NaN(), 100)), "0%");
    EXPECT_EQ(StageMainUI::BossPercent(std::numeric_limits<float>::quiet_NaN()), "0%");
    EXPECT_EQ(StageMainUI::BossPercent(StageMainUI::BossShare(300, 200)), "100%");
}

TEST(MapNumbers, ChestsSitAlongTheBarAndAnEmptyChapterPutsThemAtTheStart) {
    EXPECT_FLOAT_EQ(StageWindow::ChestX(0, 4, 800), 190);
    EXPECT_FLOAT_EQ(StageWindow::ChestX(3, 4, 800), 790);
    EXPECT_FLOAT_EQ(StageWindow::ChestX(0, 0, 800), 0);
}

TEST(ShopNumbers, FreeChestTextCountsDownAndReadsZeroWhenReady) {
    EXPECT_EQ(ShopWindow::FreeBoxText(5), "下次免费\n00:00:00");
    EXPECT_EQ(ShopWindow::FreeBoxText(-3725), "下次免费\n01:02:05");
}

/*
 * Plays rewarded ads on the prefab's AdsCtl in a stepped test world and counts how often the
 * reward callback runs. An ad watched to the end pays once, even with time scaled to zero, and a
 * request made while one is showing is refused. Closing the ad early or destroying its object pays
 * nothing. Each test steps past the ad's full length before its final count, so a late reward
 * would be seen.
 */
#include "services/AdsCtl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"

namespace {

struct AdsFixture : ::testing::Test {
    qftest::TestWorld tw;
    AdsCtl* ads = nullptr;
    int granted = 0;
    // A constructor cannot use the fatal ASSERT checks, so a missing prefab leaves ads null and
    // each test checks it first.
    AdsFixture() {
        engine::GameObject* go = engine::Instantiate("prefab/UI/Ads/AdsCtl");
        EXPECT_NE(go, nullptr);
        if (go) ads = go->GetComponent<AdsCtl>();
    }
    engine::Action Grant() { return engine::Action::Anonymous([this] { ++granted; }); }
    engine::Button* CloseButton() {
        engine::Transform* t = ads->transform().Find("AdPanel/AdBox/btn_CloseAd");
        return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    }
};

}  // namespace

TEST_F(AdsFixture, RewardRunsOnceWhenTheCountdownEndsEvenWhilePaused) {
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(AdsCtl::Instance.get(), ads);
    tw.world.time().timeScale = 0;  // a paused stage still lets the ad play out
    ASSERT_TRUE(ads->ShowRewordAds(Grant()));
    EXPECT_FALSE(ads->ShowRewordAds(Grant()));  // a second tap while it plays
    // Stops half a second short, so a reward paid at the start or too early is caught.
    tw.StepSeconds(ads->adSeconds - 0.5);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(ads->isShowing());
    tw.StepSeconds(1);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(ads->isShowing());
    tw.StepSeconds(10);
    EXPECT_EQ(granted, 1);
    // The next offer gets an ad of its own.
    ASSERT_TRUE(ads->ShowRewordAds(Grant()));
    tw.StepSeconds(ads->adSeconds + 0.1);
    EXPECT_EQ(granted, 2);
}

TEST_F(AdsFixture, ClosingEarlyOrLosingTheAdGrantsNothing) {
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->ShowRewordAds(Grant()));
    tw.Step();
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Click();
    tw.StepSeconds(ads->adSeconds + 1);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(ads->isShowing());

    ASSERT_TRUE(ads->ShowRewordAds(Grant()));
    // Takes the ad away while its countdown is running; the reward must go with it.
    engine::Object::Destroy(ads->gameObject());
    tw.StepSeconds(ads->adSeconds + 1);
    EXPECT_EQ(granted, 0);
}

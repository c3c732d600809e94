#pragma once
// The island screens on a fresh profile: the root window and the ad entry from their templates,
// the presentation systems headless, and scripts played through the same input path as a player.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/AdsCounter.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerSettingsCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"

namespace screenstest {

inline void ResetPlayer() {
    KnapsackCtl::ResetForTests();
    PlayerDataCtl::ResetForTests();
    PlayerHeroDataCtl::ResetForTests();
    PlayerShopDataCtl::ResetForTests();
    PlayerSettingsCtl::ResetForTests();
    AdsCounter::ResetForTests();
}

struct ScreensFixture : ::testing::Test {
    qftest::PlayerTestEnv env;
    qftest::TestWorld tw;
    std::string error;

    ScreensFixture() {
        ResetPlayer();
        // Input, UI and sound as a player has them; nothing is drawn, which keeps long flows quick.
        engine::AudioDevice::UseNull();
        engine::InputSystem::Install(tw.world);
        engine::UISystem::Install(tw.world);
        engine::AudioSystem::Install(tw.world);
        engine::Instantiate("prefab/UI/WindowBase");
        engine::Instantiate("prefab/UI/Ads/AdsCtl");
        tw.Step(3);
    }
    ~ScreensFixture() override { ResetPlayer(); }

    // Plays the script to its end (at most 6000 frames); 0 when it passed.
    int Run(const std::string& text) {
        engine::ScriptDriver d(tw.world, text, "test.txt");
        for (int i = 0; i < 6000 && d.BeforeFrame() == engine::ScriptDriver::Status::Running; ++i) tw.Step();
        error = d.error();
        return d.status() == engine::ScriptDriver::Status::Running ? -1 : d.exitCode();
    }
    // The one active label of that name ("" when none).
    static std::string TextOf(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "";
    }
    static bool Active(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
};

}  // namespace screenstest

#pragma once
// The whole game scene on a profile of the test's making, with input, UI and sound as a player
// has them, and helpers to look at the guide hand and press where it points.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "player/AdsCounter.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerSettingsCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"
#include "tutorial/GuideCtl.h"
#include "tests/puzzle/PuzzleResets.h"

namespace guidetest {

inline void ResetPlayer() {
    KnapsackCtl::ResetForTests();
    PlayerDataCtl::ResetForTests();
    PlayerHeroDataCtl::ResetForTests();
    PlayerShopDataCtl::ResetForTests();
    PlayerSettingsCtl::ResetForTests();
    AdsCounter::ResetForTests();
}

// One session of the game: a world with the game scene. A second session on the same save folder
// is a restart.
struct Session {
    qftest::TestWorld tw;
    Session() {
        ResetPlayer();
        engine::AudioDevice::UseNull();
        // The island's touch sees the world through the main camera, which the render system keeps.
        // A quarter of the phone's pixels: the same layout, drawn four times faster.
        engine::RenderSystem::Install(tw.world).SetScreenSize(270, 480);
        engine::InputSystem::Install(tw.world);
        engine::UISystem::Install(tw.world);
        engine::AudioSystem::Install(tw.world);
        EXPECT_TRUE(tw.world.LoadSceneImmediate("GameScene"));
        tw.Step(3);
    }
    ~Session() { ResetPlayer(); }
};

struct GuideFixture : ::testing::Test {
    qftest::PlayerTestEnv env;
    std::unique_ptr<Session> session;
    std::string error;

    // `prepare` shapes the profile before the scene comes up.
    void Open(const std::function<void()>& prepare = {}) {
        session.reset();
        ResetPlayer();
        // The profile checks stage ids against the level plan, which it reads from the assets.
        engine::Resources::Get().SetRoot(qftest::AssetsDir());
        if (prepare) prepare();
        session = std::make_unique<Session>();
    }
    void Restart() {
        session.reset();
        session = std::make_unique<Session>();
    }
    qftest::TestWorld& tw() { return session->tw; }
    GuideCtl& ctl() { return *GuideCtl::Instance; }

    int Run(const std::string& text, int maxFrames = 6000) {
        engine::ScriptDriver d(tw().world, text, "test.txt");
        for (int i = 0; i < maxFrames && d.BeforeFrame() == engine::ScriptDriver::Status::Running; ++i) tw().Step();
        error = d.error();
        return d.status() == engine::ScriptDriver::Status::Running ? -1 : d.exitCode();
    }
    // Steps until `done` holds (at most `seconds`); false on time-out.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            tw().Step();
        }
        return done();
    }

    // The shown hand's fingertip in screen pixels; false when no hand is up.
    static bool HandTip(engine::Vec2& out) {
        engine::GameObject* hand = engine::GameObject::Find("hand_click(Clone)");
        auto* rt = hand ? hand->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) return false;
        out = rt->ScreenCenter();
        return true;
    }
    // The hand points inside the control named `name`.
    static bool HandOn(const std::string& name) {
        engine::Vec2 tip;
        engine::GameObject* go = engine::GameObject::Find(name);
        auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        return rt && HandTip(tip) && rt->ScreenRect().Contains(tip);
    }
    static bool Exists(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
    // Marks the stages passed in the profile (call from `Open`'s `prepare`).
    static void PassStages(std::initializer_list<int> ids) {
        for (int id : ids) PlayerDataCtl::Instance().PassStage(id);
    }
    static int Count(const std::string& name);
    // A press and release where the hand points, through the player's input path.
    void TapHand();
    // Presses where the hand points, moves to `to` (screen pixels) over `seconds`, releases.
    void DragFromHand(engine::Vec2 to, double seconds = 0.6);
    // Presses the island block under the hand and carries it, as a player watching the glow,
    // until the target lights up where it belongs; then lets go. False when it never lit up.
    bool CarryHandBlockToGlow();
    // Where the pointer is while a drag is held.
    engine::Vec2 pointer;
};

}  // namespace guidetest

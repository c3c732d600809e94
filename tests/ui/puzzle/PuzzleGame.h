#pragma once
// The whole game scene, headless, on a save folder copied from a profile: the puzzle screens run
// as a player sees them. Every saved record starts over from that folder, and Restart() quits and
// starts the game again on the same folder (as a player reopening the game would).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "framework/events/EventCenter.h"
#include "player/AdsCounter.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "player/PlayerSettingsCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "puzzle/VorlakBlockBagCtl.h"
#include "puzzle/VorlakTotalBlockBagCtl.h"
#include "tests/player/PlayerResets.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"
#include "tests/puzzle/PuzzleResets.h"

namespace qftest {

inline void ResetSavedRecords() {
    ResetPlayerRecords();
    VorlakTotalBlockBagCtl::ResetForTests();
    VorlakBlockBagCtl::ResetForTests();
    net::quillfen::EventCenter::Instance().ClearEvent();
}

class PuzzleGame : public ::testing::Test {
protected:
    static std::filesystem::path Scripts() { return SourceDir() / "docs/scripts"; }

    // No profile: a new player's empty save folder.
    // `screen`: the window in pixels (a tall phone is 540 x 1200).
    explicit PuzzleGame(const char* profile = "profile", uint32_t seed = 7, engine::Vec2 screen = {540, 960})
        : seed_(seed), screen_(screen) {
        if (profile) std::filesystem::copy(Scripts() / profile, env.root(), std::filesystem::copy_options::recursive);
        Boot();
    }
    ~PuzzleGame() override {
        Shutdown();
        ResetSavedRecords();
    }

    void Boot() {
        ResetSavedRecords();
        engine::Random::Seed(seed_);
        tw = std::make_unique<TestWorld>();
        engine::WindowSettings window;
        window.width = static_cast<int>(screen_.x);
        window.height = static_cast<int>(screen_.y);
        view = std::make_unique<engine::Presentation>(tw->world, true, window);
        view->Open();
        ASSERT_TRUE(tw->world.LoadSceneImmediate("GameScene"));
        tw->Step(3);
    }
    void Shutdown() {
        if (!tw) return;
        tw->world.SendApplicationQuit();
        tw->world.Shutdown();
        view.reset();
        tw.reset();
    }
    void Restart() {
        Shutdown();
        Boot();
    }

    // Runs a script (a file under docs/scripts, or text) to its end; the driver's error otherwise.
    std::string RunFile(const std::string& name) {
        engine::ScriptDriver d(tw->world, Scripts() / name);
        return Drive(d);
    }
    std::string RunText(const std::string& text) {
        engine::ScriptDriver d(tw->world, text, "test");
        return Drive(d);
    }
    std::string Drive(engine::ScriptDriver& d) {
        for (int frame = 0; frame < 60 * 600; ++frame) {
            const auto s = d.BeforeFrame();
            if (s == engine::ScriptDriver::Status::Finished) return "";
            if (s == engine::ScriptDriver::Status::Failed) return d.error();
            tw->world.Step(1.0 / 60.0);
            view->Present();
        }
        return "script did not end";
    }
    template <class T>
    static T* Find(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    uint32_t seed_ = 7;
    engine::Vec2 screen_{540, 960};
    PlayerTestEnv env;
    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<engine::Presentation> view;
};

}  // namespace qftest

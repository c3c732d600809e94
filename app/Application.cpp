#include "app/Application.h"

#include <chrono>

#include "app/FrontendFactory.h"
#include "autoplay/CampaignBot.h"
#include "autoplay/PlayedDate.h"

#include <iostream>

#include "config/validate/ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "island/GameCtl.h"
#include "player/PlayerDataTools.h"
#include "player/StageMgr.h"
#include "puzzle/VorlakGameCtl.h"

Application::Application(Options options) : options_(std::move(options)) {}
Application::~Application() = default;

int Application::Run() {
    engine::Resources::Get().SetRoot(options_.assetsDir);
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (options_.checkContent) {
        engine::World world;  // loaders log through the engine; no scene is needed
        return ContentValidator::RunContentCheck(std::cout) > 0 ? 1 : 0;
    }
    PlayerDataTools::Instance().SetDataFolder(options_.dataDir);
    if (options_.puzzleStage && !StageMgr::Instance().GetLevelplanItem(*options_.puzzleStage)) {
        std::cerr << "--puzzle-stage: no such stage: " << *options_.puzzleStage << "\n";
        return 2;
    }
    std::optional<int> pendingPuzzleStage = options_.puzzleStage;
    if (options_.stage) {
        if (!StageMgr::Instance().GetLevelplanItem(*options_.stage)) {
            std::cerr << "quillfen: --stage: no stage " << *options_.stage << " in the level plan\n";
            return 2;
        }
        GameCtl::RequestStageAtStart(*options_.stage);
    }

    engine::World world;
    if (options_.headless) {
        // Headless runs are reproducible: the real clock moves by the frame step, not the wall.
        world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    }
    std::unique_ptr<Frontend> frontend = MakeFrontend(options_, world);
    if (!frontend) return 1;

    if (!world.LoadSceneImmediate(kStartupScene)) {
        engine::Log::Error("无法打开启动场景 " + std::string(kStartupScene));
        return 1;
    }

    std::optional<CampaignBot> bot;
    if (auto mode = CampaignBot::ParseMode(options_.autoplay)) {
        bot.emplace(world, mode->first, mode->second);
        world.SetLocalClock(std::make_shared<PlayedDate>(world));
        // A headless campaign run is hours of game time that nobody looks at.
        if (options_.headless)
            if (auto* rs = world.GetSystem<engine::RenderSystem>()) rs->drawFrames = false;
    }

    int exitCode = 0;
    int64_t frame = 0;
    while (!options_.frames || frame < *options_.frames) {
        if (!frontend->PumpEvents(world)) break;
        if (bot && bot->BeforeFrame() != CampaignBot::Status::Running) {
            exitCode = bot->exitCode();
            break;
        }
        world.Step(frontend->NextFrameSeconds());
        // The puzzle stage starts once the game scene (and its stage controller) is up.
        if (pendingPuzzleStage)
            if (auto* game = VorlakGameCtl::Instance.get()) {
                game->StartStage(*pendingPuzzleStage);
                pendingPuzzleStage.reset();
            }
        frontend->Present(world);
        ++frame;
        if (FrontendWantsExit(*frontend, exitCode)) break;
    }
    if (!options_.screenshot.empty() && !frontend->WriteScreenshot(world, options_.screenshot)) {
        engine::Log::Error("截图失败: " + options_.screenshot.string());
        exitCode = exitCode ? exitCode : 1;
    }
    world.SendApplicationQuit();
    world.Shutdown();
    return exitCode;
}

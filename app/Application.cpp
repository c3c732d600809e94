#include "app/Application.h"

#include <chrono>

#include "app/FrontendFactory.h"
#include "app/InputRecorder.h"
#include "autoplay/CampaignBot.h"
#include "autoplay/PlayedDate.h"

#include <iostream>

#include "config/validate/ContentValidator.h"
#include "editor/PlayLauncher.h"
#include "engine/core/FixedStep.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "island/GameCtl.h"
#include "player/PlayerDataTools.h"
#include "config/stage/StageMgr.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle/VorlakGameCtl.h"

// Everything one run holds between Start and Finish, in the order it is torn down (last first).
struct Application::Loop {
    std::unique_ptr<engine::FolderLock> profile;
    engine::World world;
    std::unique_ptr<Frontend> frontend;
    InputRecorder recorder;
    std::optional<CampaignBot> bot;
    std::optional<int> pendingPuzzleStage;
    int64_t frame = 0;
    bool running = true;
};

Application::Application(Options options) : options_(std::move(options)) {}
Application::~Application() = default;

std::vector<std::string> Application::RecordHeader() const {
    std::string replay = "replay: quillfen --seed " + std::to_string(options_.seed.value_or(engine::Random::kDefaultSeed));
    if (options_.stage) replay += " --stage " + std::to_string(*options_.stage);
    if (options_.puzzleStage) replay += " --puzzle-stage " + std::to_string(*options_.puzzleStage);
    if (options_.editor) replay += " --editor";
    replay += " --script THIS_FILE";
    std::error_code ec;
    bool profile = false;
    for (std::filesystem::directory_iterator it(PlayerDataTools::Instance().filePath(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") profile = true;
    return {replay, profile ? "started from the profile in " + options_.dataDir.string() +
                                  ": replay on a copy of it as it was before this session"
                            : "started from a new profile: replay with an empty --data-dir"};
}

int Application::ProgressCheckAtExit(bool autoplay, int exitCode) {
    const PlayerDataTools& store = PlayerDataTools::Instance();
    if (store.ProgressKept()) return exitCode;
    std::string why = store.folderProblem();
    if (store.HasPendingWrites()) {
        if (!why.empty()) why += "; ";
        why += std::to_string(store.failedWrites()) + " save writes failed";
    }
    // The quit has retried what was waiting: what is still waiting is lost with the process.
    engine::Log::Error("进度未能保存: " + why);
    if (!autoplay) return exitCode;
    std::cout << "autoplay: progress was not kept (" << why << ")" << std::endl;
    return 1;
}

int Application::Run() {
    if (Start())
        while (Frame()) {
        }
    return Finish();
}

bool Application::Start() {
    engine::Resources::Get().SetRoot(options_.assetsDir);
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (options_.checkContent) {
        engine::World world;  // loaders log through the engine; no scene is needed
        const int tableErrors = ContentValidator::RunContentCheck(std::cout);
        const auto problems = engine::CheckTemplatesAndScenes(world);
        for (const auto& p : problems) std::cout << "错误: " << p << '\n';
        std::cout << "模板与场景检查完成: " << problems.size() << " 个错误\n";
        exitCode_ = tableErrors > 0 || !problems.empty() ? 1 : 0;
        return false;
    }
    // One game per profile: a second one would tear the first one's saves.
    auto profile = engine::FolderLock::Acquire(options_.dataDir);
    if (!profile.lock) {
        if (profile.inUse) {
            engine::Log::Error("存档目录 " + options_.dataDir.string() + " 正被另一个运行中的游戏使用, 本次退出");
            exitCode_ = 1;
            return false;
        }
        engine::Log::Error("存档目录无法加锁, 继续运行: " + profile.error);
    }
    PlayerDataTools::Instance().SetDataFolder(options_.dataDir);
    // Without its lock a profile may be torn by a second game: progress is not safely kept, and
    // the player hears it as of a folder that cannot be written.
    if (!profile.lock) PlayerDataTools::Instance().NoteFolderProblem(profile.error);
    if (options_.stage) {
        if (!StageMgr::Instance().GetLevelplanItem(*options_.stage)) {
            std::cerr << "quillfen: --stage: no stage " << *options_.stage << " in the level plan\n";
            exitCode_ = 2;
            return false;
        }
        GameCtl::RequestStageAtStart(*options_.stage);
    }
    if (options_.puzzleStage && !StageMgr::Instance().GetLevelplanItem(*options_.puzzleStage)) {
        std::cerr << "--puzzle-stage: no such stage: " << *options_.puzzleStage << "\n";
        exitCode_ = 2;
        return false;
    }
    // A puzzle stage is fought by the line-up; without a hero it would only fall back to the menu.
    if (options_.puzzleStage && PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty()) {
        std::cerr << "--puzzle-stage: the profile has no hero yet; the island mode's first stages give one\n";
        exitCode_ = 2;
        return false;
    }
    // Taken before anything of this run is written: whether the recording starts from a profile.
    const std::vector<std::string> recordHeader = options_.record.empty() ? std::vector<std::string>() : RecordHeader();

    loop_ = std::make_unique<Loop>();
    loop_->profile = std::move(profile.lock);
    loop_->pendingPuzzleStage = options_.puzzleStage;
    engine::World& world = loop_->world;
    // Headless runs and recorded sessions are reproducible: the real clock moves by the step, not
    // the wall, and so does the date, so a replay writes the same saves as the session did.
    if (options_.headless || !options_.record.empty()) {
        world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
        world.SetLocalClock(std::make_shared<engine::ManualLocalClock>());
        // The date starts from the same moment every run and moves with the steps, so countdowns
        // (the free chest, cool-downs) tick as in a window and a replay still writes the same saves.
        world.SetLocalClock(std::make_shared<PlayedDate>(world));
    }
    loop_->frontend = MakeFrontend(options_, world);
    if (!loop_->frontend) {
        exitCode_ = 1;
        return false;
    }

    // A play-test started from a headless editor would open a window nobody sees.
    PlayLauncher::enabled = !options_.headless;
    const char* firstScene = options_.editor ? kEditorScene : kStartupScene;
    if (!world.LoadSceneImmediate(firstScene)) {
        engine::Log::Error("无法打开启动场景 " + std::string(firstScene));
        exitCode_ = 1;
        return false;
    }

    if (!options_.record.empty() && !loop_->recorder.Open(options_.record, recordHeader)) {
        exitCode_ = 1;
        return false;
    }

    if (auto mode = CampaignBot::ParseMode(options_.autoplay)) {
        BotPlayer::Settings player;
        player.skill = BotPlayer::ParseSkill(options_.player).value_or(BotPlayer::Skill::Expert);
        player.retries = options_.retries;
        player.upgrades = !options_.noUpgrades;
        player.seed = options_.seed.value_or(0);
        loop_->bot.emplace(world, mode->first, mode->second, player);
        world.SetLocalClock(std::make_shared<PlayedDate>(world));
    }
    ran_ = true;
    return true;
}

bool Application::Frame() {
    if (!loop_ || !ran_) return false;
    Loop& l = *loop_;
    engine::World& world = l.world;
    Frontend& frontend = *l.frontend;
    // --frames counts logical steps, so a limit ends a windowed run where it ends a headless one.
    auto limitReached = [&] { return options_.frames && l.frame >= *options_.frames; };
    if (!l.running || limitReached()) return false;
    if (!frontend.PumpEvents(world)) return false;
    const int steps = frontend.StepsDue();
    // Only a host that cannot wait (the browser) gets here early; there is nothing new to show.
    if (steps <= 0) return true;
    for (int i = 0; i < steps && l.running && !limitReached(); ++i) {
        if (l.bot && l.bot->BeforeFrame() != CampaignBot::Status::Running) {
            exitCode_ = l.bot->exitCode();
            l.running = false;
            break;
        }
        frontend.BeforeStep(world);
        world.Step(engine::FixedStep::kSeconds);
        l.recorder.AfterStep(world, l.frame);
        ++l.frame;
        // The puzzle stage starts once the game scene (and its stage controller) is up.
        if (l.pendingPuzzleStage)
            if (auto* game = VorlakGameCtl::Instance.get()) {
                game->StartStage(*l.pendingPuzzleStage);
                l.pendingPuzzleStage.reset();
            }
        if (frontend.WantsExit(exitCode_)) l.running = false;
    }
    frontend.Present(world);
    return l.running && !limitReached();
}

int64_t Application::stepsRun() const { return loop_ ? loop_->frame : 0; }

int Application::Finish() {
    if (!loop_ || !ran_) {
        loop_.reset();
        return exitCode_;
    }
    Loop& l = *loop_;
    l.recorder.Finish(l.frame);
    if (!options_.screenshot.empty() && !l.frontend->WriteScreenshot(l.world, options_.screenshot)) {
        engine::Log::Error("截图失败: " + options_.screenshot.string());
        exitCode_ = exitCode_ ? exitCode_ : 1;
    }
    l.world.SendApplicationQuit();
    l.world.Shutdown();
    const bool autoplay = l.bot.has_value();
    loop_.reset();
    ran_ = false;
    return ProgressCheckAtExit(autoplay, exitCode_);
}

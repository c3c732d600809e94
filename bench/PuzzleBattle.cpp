// A whole puzzle battle headless at fixed 1/60 s steps: three cats against an enemy that neither
// side can beat, so it runs the full FightMaxRound rounds (10 in the shipped settings) with the
// game's own battle scene, fighter templates, animations and panels.
// bench-modules: puzzle_battle
#include <benchmark/benchmark.h>

#include "bench/Floor.h"

#include <filesystem>
#include <memory>

#include "config/settings/GameSettingTools.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Trackable.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerDataTools.h"
#include "puzzle_battle/VorlakBattleBench.h"
#include "puzzle_battle/VorlakFightCtl.h"
#include "puzzle_battle/VorlakFightUnitBase.h"

namespace {

// Builds one battle scene and reuses it for each iteration: with timing paused, the stage is
// cleared, a line-up is loaded and hit points are raised, then the timed part runs from StartFight
// through world steps until the fight ends. The win and lose events set a flag that the stepping
// loop watches, so the end of a fight reaches the benchmark through the event bus. Saves go to a
// temporary folder that is removed after the last fight.
void BM_PuzzleBattleFullRounds(benchmark::State& state) {
    using net::quillfen::EventCenter;
    using net::quillfen::EventKey;
    engine::Resources::Get().SetRoot(std::filesystem::path(QF_SOURCE_DIR) / "assets");
    const auto saves = std::filesystem::temp_directory_path() / "qf-bench-puzzle-battle";
    PlayerDataTools::Instance().SetDataFolder(saves);
    engine::World world;
    world.SetRealClock(std::make_shared<engine::ManualRealClock>(true));
    world.SetLocalClock(std::make_shared<engine::ManualLocalClock>());
    engine::Instantiate("Vorlak/prefab/VorlakBattle");
    engine::Instantiate("Vorlak/prefab/UI/Stage/Reporter");  // the stage screen's, as in the game
    world.Step(1.0 / 60);
    VorlakFightCtl* ctl = VorlakFightCtl::Instance.get();
    engine::Trackable ears;
    bool over = false;
    // Either outcome sets the same flag, since the timed loop only has to know that the fight has
    // ended.
    EventCenter::Instance().AddListener(EventKey::StageLose, engine::Action::Bind(&ears, "over", [&] { over = true; }));
    EventCenter::Instance().AddListener(EventKey::StageWin, engine::Action::Bind(&ears, "over", [&] { over = true; }));
    int64_t frames = 0, blows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EventCenter::Instance().EventTrigger(EventKey::ClearStage);
        world.Step(1.0 / 60);
        bool loaded = false;
        ctl->InitDataWithLineUp(2, VorlakBattleBench::LineUp({8010, 8020, 8030}, 5), [&](bool ok) { loaded = ok; });
        while (!loaded) world.Step(1.0 / 60);
        for (auto& h : ctl->heroControllers) h->hp = h->RealMaxHp = h->showHp = 1e9f;
        ctl->enemyController->hp = ctl->enemyController->RealMaxHp = 1e9f;
        // Cleared last, so an end event raised during the clearing or loading steps can't stop the
        // timed loop before its first frame.
        over = false;
        state.ResumeTiming();
        ctl->StartFight();
        while (!over) {
            world.Step(1.0 / 60);
            ++frames;
        }
        blows += static_cast<int64_t>(ctl->blows().size());
    }
    // Totals are divided by the iteration count: 3000 timed frames over 5 fights would show as
    // 600. Steps spent on clearing and loading are not in the total.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["blows"] = benchmark::Counter(static_cast<double>(blows), benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = GameSettingTools::Instance().FightMaxRound();
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_PuzzleBattleFullRounds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

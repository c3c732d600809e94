#pragma once
// Plays the campaign from the profile it finds, as a player would: every press and drag goes
// through the input path (BotHands); the bot only reads the game's state to decide. It prints
// one line per stage and ends with exit code 1 when a stage is lost or play gets stuck.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/BotHands.h"
#include "autoplay/BotLedger.h"
#include "autoplay/BotPlayer.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class World; }
class VorlakCarItem;
class VorlakBlockCotroller;

class CampaignBot {
public:
    enum class Mode { Island, Puzzle, All };
    enum class Status { Running, Finished, Failed };

    struct StageResult {
        std::string mode;  // "island" or "puzzle"
        int stage = 0;
        bool won = false;
        int rounds = 0;         // puzzle: battle rounds
        float timeLeft = 0;     // island: seconds left on the clock
        int heroPower = 0;      // the line-up's power when the stage began
        int boardPercent = 0;   // puzzle: board covered when the fight began
        int tryNumber = 1;      // 1 for the first try of the stage
        float heroHp = 0;       // the heroes' HP at the end, of what they began the fight with
        BotLedger::Flow gold, diamonds, fragments;  // along the run so far
    };

    // With `lastChapter` the run stops after that chapter (0 is the prologue); without, it plays
    // to the campaign's end.
    CampaignBot(engine::World& world, Mode mode, std::optional<int> lastChapter = std::nullopt,
                BotPlayer::Settings player = {});

    // Call before every World::Step.
    Status BeforeFrame();
    Status status() const { return status_; }
    int exitCode() const { return status_ == Status::Failed ? 1 : 0; }
    const std::vector<StageResult>& results() const { return results_; }
    const std::string& error() const { return error_; }

    // Where the per-stage lines go (default: standard output).
    std::function<void(std::string_view)> print;

    // "island", "puzzle", "all", optionally ":N" to stop after chapter N; nothing when unknown.
    static std::optional<std::pair<Mode, std::optional<int>>> ParseMode(std::string_view text);
    static std::string Line(const StageResult& r);

private:
    void Decide();
    bool DecidePuzzle();
    // On the island main menu: free chests, recruiting, levelling, stars and the line-up.
    bool DecideRoster();
    struct RosterStep {
        int hero;
        const char* button;  // in the hero's details window
        bool puzzleWindow;   // the puzzle menu's details window offers it, not the island's
    };
    // On the puzzle menu: the steps only its hero window offers (breakthroughs).
    bool DecidePuzzleRoster();
    // The first recruit, line-up place, level or star the profile can pay for now.
    std::optional<RosterStep> NextRosterStep() const;
    bool PlanPuzzleMove();
    bool DecideIsland();
    void SteerIslandDrag();
    void SteerPuzzleDrag();
    void Report(StageResult r);
    // A line for the trace (QF_AUTOPLAY_TRACE), with the frame it happened on.
    void Note(const std::string& what) const;
    bool trace_ = false;
    int lastStep_ = -1;
    void Fail(const std::string& why);
    void Finish();
    bool ChapterDone(int nextStage) const;
    // A chance to act in a stage is taken the player's reaction time after it first showed.
    bool Reacted();
    // Counts the try of the stage that begins now.
    int BeginTry(int stage);
    // After a lost try: true when the stage is played again, false when the run ends here.
    bool TryAgain(const char* mode, int stage, bool islandMode);
    void ReadIslandHeroes();

    engine::World& world_;
    BotHands hands_;
    BotPlayer player_;
    BotLedger ledger_;
    long readySince_ = -1;   // frame the chance to act in view was first seen
    int tryStage_ = -1, tryNumber_ = 0;
    bool lostLastTry_ = false;
    long skillReadySince_[5] = {-1, -1, -1, -1, -1};  // boss fight: frame each hero skill got ready
    Mode mode_;
    std::optional<int> lastChapter_;
    Status status_ = Status::Running;
    std::string error_;
    std::vector<StageResult> results_;

    long frame_ = 0;
    long lastProgress_ = 0;  // frame of the last thing that moved play on
    int settle_ = 0;         // frames to let pass before the next look
    int rosterClicks_ = 0;   // presses spent on the roster since the last stage

    // The puzzle stage in play.
    struct PuzzleStage {
        int id = -1;
        int heroPower = 0;
        int boardPercent = 0;
        bool fightAsked = false;
        int failedDrops = 0;
    } puzzle_;
    struct PuzzleDrag {
        bool active = false;
        int slot = 0;
        int blockID = 0;
        engine::Ref<VorlakCarItem> target;
        int steps = 0;
    } drag_;
    engine::Ref<VorlakBlockCotroller> lastDropped_;

    // The island stage in play.
    struct IslandStage {
        int id = -1;
        int heroPower = 0;
        float timeLeft = 0;
        int failedDrops = 0;
        float heroHpStart = 0, heroHp = 0;  // the heroes' HP when the boss fight began, and now
    } island_;
    struct IslandDrag {
        bool active = false;
        int blockID = 0;
        int frames = 0;
        engine::Vec2 finger;
    } islandDrag_;
    // Which mode plays the next stage in a run of both.
    bool islandTurn_ = true;  // checked at the next look: placed or flown back
};

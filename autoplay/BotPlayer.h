#pragma once
// How well the campaign bot plays: how soon it takes a chance to act in a stage, which island
// block it fights next, whether and when it uses hero skills, where it puts puzzle blocks, when it
// upgrades heroes, and how often it tries a lost stage again. The hands and the reading of the
// screen are the same for every player; only these choices differ. Everything left to chance
// comes from the player's own generator, seeded by the run's seed, so a run replays exactly.
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/BoardCover.h"

class BotPlayer {
public:
    enum class Skill { Expert, Average, Casual };

    struct Settings {
        Skill skill = Skill::Expert;
        // A lost stage is played again this many times; the next loss ends the run. Four gives
        // five tries in all: five losses in a row is the wall the campaign is measured by.
        int retries = 4;
        bool upgrades = true;  // false: never levels, stars or breaks a hero through
        uint64_t seed = 0;
    };

    explicit BotPlayer(Settings settings) : settings_(settings), rng_(settings.seed * 0x9E3779B97F4A7C15ull + 28) {}

    // "expert", "average" or "casual"; nothing when unknown.
    static std::optional<Skill> ParseSkill(std::string_view text);
    static const char* Name(Skill skill);

    Skill skill() const { return settings_.skill; }
    const Settings& settings() const { return settings_; }
    int MaxTries() const { return 1 + settings_.retries; }

    // Frames between the first sight of a chance to act in a stage (a block to fight, energy
    // for a soldier, a free board) and the press that takes it.
    int ReactionFrames() const;
    // Frames a ready hero skill waits before the press; nothing for a player who never uses one.
    std::optional<int> SkillWaitFrames() const;
    // Expert goes for the best block; the others take any the army can reach.
    bool PicksBestIslandBlock() const { return settings_.skill == Skill::Expert; }
    // Whether heroes are levelled, starred and broken through now; `lostSinceLastStage` is true
    // between a lost try and the next one.
    bool UpgradesNow(bool lostSinceLastStage) const;

    // A uniform draw in [0, n); n > 0.
    size_t Pick(size_t n) { return static_cast<size_t>(rng_() % n); }

    // Where a player who does not plan puts the next puzzle block: the first place that fits
    // scanning from a corner chosen at random (average), or any place that fits (casual).
    // Nothing when no offered block fits anywhere.
    std::optional<boardcover::Placement> PlaceWithoutPlan(const boardcover::CellSet& free,
                                                          const std::vector<boardcover::Offer>& offers);

private:
    Settings settings_;
    std::mt19937_64 rng_;
};

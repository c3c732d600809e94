#pragma once
// The executable's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<uint64_t> seed;
    std::filesystem::path script;
    std::filesystem::path screenshot;
    std::filesystem::path record;  // the player's input is written here as a driver script
    std::optional<int> puzzleStage;  // a puzzle stage to start right after start-up
    bool checkContent = false;
    bool editor = false;  // open the map maker instead of the game
    std::optional<int> stage;  // island stage to start right after start-up
    std::string autoplay;  // island | puzzle | all, optionally :N for the first N chapters
    std::string player = "expert";  // how well the bot plays: expert | average | casual
    int retries = 4;                // how often the bot plays a lost stage again
    bool noUpgrades = false;        // the bot never levels, stars or breaks a hero through
    int width = 540, height = 960;  // the window (or the headless frame) in pixels
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // one line, when options is empty
};

// `exeDir` is where the binary lives (the default assets sit beside it); `env` reads variables.
ParseResult ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& exeDir,
                         std::optional<std::string> (*env)(const char*));
std::string UsageText();

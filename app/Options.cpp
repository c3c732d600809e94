/*
 * Turns the command line into one Options value, or into a one-line error. ParseOptions walks the
 * arguments once from left to right, and the first bad one ends the walk. Numbers go through a
 * strict parser, and the bot's skill and mode are checked by the classes that later read them.
 * Folders not named on the command line are filled in after the walk.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include "autoplay/BotPlayer.h"
#include "autoplay/CampaignBot.h"
#include "player/PlayerDataTools.h"

namespace {
// The result in out counts only when this returns true: "12ab" leaves 12 there and still fails.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    // from_chars skips no spaces and takes no leading plus, and a minus only for signed types, so
    // "-1" fails for the unsigned seed.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, and a number too large for T fails through ec.
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

// Kept by hand beside the option chain in ParseOptions: a new option needs a branch there and a
// line here.
std::string UsageText() {
    return "用法: quillfen [选项]\n"
           "  --headless         no window, no audio device; fixed 1/60 s frames as fast as possible\n"
           "  --frames N         quit after N frames\n"
           "  --data-dir DIR     persistent data folder (saves in DIR/Datas)\n"
           "  --assets DIR       resource store root (default: assets/ beside the binary)\n"
           "  --seed N           seed of the one random generator\n"
           "  --script FILE      run a script of commands against the game (see README.md)\n"
           "  --screenshot FILE  write the last frame as PNG at exit\n"
           "  --record FILE      write the player's input as a script that --script replays\n"
           "  --puzzle-stage ID  start puzzle stage ID right after start-up\n"
           "  --check-content    check every rule table and cross-reference, then exit\n"
           "  --editor           open the map maker (level editor)\n"
           "  --stage ID         start island stage ID right after start-up\n"
           "  --autoplay MODE    the bot plays the campaign (island, puzzle or all; MODE:N stops after chapter N, 0 = prologue)\n"
           "  --player SKILL     how well the bot plays: expert (default), average or casual\n"
           "  --retries N        how often the bot plays a lost stage again (default 4)\n"
           "  --no-upgrades      the bot never levels, stars or breaks a hero through\n"
           "  --size WxH         window size in pixels (default 540x960; a tall phone is 540x1200)\n"
           "  --help             this list\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& exeDir,
                         std::optional<std::string> (*env)(const char*)) {
    Options o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own ++i then passes it and never reads it as an
        // option. An option given last has no value and gets false.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--check-content") o.checkContent = true;
        else if (a == "--editor") o.editor = true;
        else if (a == "--no-upgrades") o.noUpgrades = true;
        else if (a == "--player") {
            if (!value(v) || v.empty()) return fail("--player needs expert, average or casual");
            // Only checked here; the text itself is stored and Application::Start parses it again.
            if (!BotPlayer::ParseSkill(v)) return fail("--player: not expert, average or casual: " + v);
            o.player = v;
        } else if (a == "--retries") {
            int n;
            if (!value(v)) return fail("--retries needs a number");
            // The order of the tests matters: n has no value until ParseNumber succeeds. 0 is
            // allowed and means no second try.
            if (!ParseNumber(v, n) || n < 0 || n > 1000) return fail("--retries: not a number of tries: " + v);
            o.retries = n;
        }
        else if (a == "--frames") {
            int64_t n;
            if (!value(v)) return fail("--frames needs a number");
            // 0 is a valid limit: the run starts up and then ends before its first step.
            if (!ParseNumber(v, n) || n < 0) return fail("--frames: not a frame count: " + v);
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t n;
            if (!value(v)) return fail("--seed needs a number");
            if (!ParseNumber(v, n)) return fail("--seed: not a number: " + v);
            o.seed = n;
        } else if (a == "--stage") {
            int n;
            if (!value(v)) return fail("--stage needs a stage id");
            if (!ParseNumber(v, n)) return fail("--stage: not a stage id: " + v);
            o.stage = n;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assetsDir = v;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.script = v;
        } else if (a == "--record") {
            if (!value(v) || v.empty()) return fail("--record needs a file");
            o.record = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshot = v;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs WxH");
            const size_t x = v.find('x');
            int64_t w = 0, h = 0;
            // Split at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
            // "600x2" is not wholly a number. Both sides must lie in 64 to 8192.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                return fail("--size: not WxH between 64 and 8192: " + v);
            // The range test above comes first, so narrowing to int loses nothing.
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--puzzle-stage") {
            int n;
            if (!value(v)) return fail("--puzzle-stage needs a stage id");
            if (!ParseNumber(v, n)) return fail("--puzzle-stage: not a stage id: " + v);
            o.puzzleStage = n;
        } else if (a == "--autoplay") {
            if (!value(v) || v.empty()) return fail("--autoplay needs island, puzzle or all");
            // As with --player, the mode is stored as text, with its optional :N, and parsed again
            // at start-up.
            if (!CampaignBot::ParseMode(v)) return fail("--autoplay: not island, puzzle or all: " + v);
            o.autoplay = v;
        } else {
            return fail("unknown option: " + a + " (see --help)");
        }
    }
    // Done after the loop so that --data-dir counts wherever it stands. An empty path can only
    // mean the option was absent, since an empty value is refused above.
    if (o.dataDir.empty()) o.dataDir = PlayerDataTools::DefaultDataFolder(env);
    if (o.assetsDir.empty()) o.assetsDir = exeDir / "assets";
    return {o, ""};
}

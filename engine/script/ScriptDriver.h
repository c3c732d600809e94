#pragma once
// Plays a plain-text script against the running game, one command a line (docs/script-driver.md):
//   frames N | wait SECONDS | click NAME | tap X Y | drag X1 Y1 X2 Y2 SECONDS | hold X1 Y1 X2 Y2 SECONDS |
//   release [X Y] | press X Y | move X Y | type TEXT | key KEY | scene NAME |
//   shot FILE | tree | expect-text NAME TEXT | expect-active NAME | expect-inactive NAME | log TEXT |
//   monkey SEED FRAMES
// Coordinates are reference-canvas units (1080 x 1920, origin top-left, y down), scaled to the
// screen. Call BeforeFrame() before every World::Step; it runs commands until one waits. A failed
// expectation or an unknown command stops the script with its line number (exit code 1).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Surface;

class GameObject;
class World;

class ScriptDriver {
public:
    enum class Status { Running, Finished, Failed };

    // A line or a script beyond these is an error, not a read without end.
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr size_t kMaxScriptBytes = 16u << 20;

    // Reads the script file; a file that cannot be read fails at once.
    ScriptDriver(World& world, const std::filesystem::path& file);
    // A script given as text (tests); `name` appears in messages.
    ScriptDriver(World& world, std::string text, std::string name);

    // Runs commands until one needs frames to pass; returns the status after that.
    Status BeforeFrame();
    Status status() const { return status_; }
    int exitCode() const { return status_ == Status::Failed ? 1 : 0; }
    const std::string& error() const { return error_; }

    // Where `tree` and `log` print (default: the console log).
    std::function<void(std::string_view)> print;
    // When set, `shot` hands its file name here instead of writing a picture (a test can check
    // the screen at each point where a picture would be taken).
    std::function<void(const std::string&)> onShot;

    // Writes the frame on screen now as PNG (what `shot` does); false with a log line on failure.
    static bool WriteFrame(World& world, const std::filesystem::path& file);
    // The frame as the world stands now, drawn first when nothing has drawn it since the last step
    // (headless runs draw on demand). Null without a renderer.
    static const Surface* CurrentFrame(World& world);
    // The scene tree as `tree` prints it.
    static std::string Tree(World& world);

private:
    struct Line { int number; std::string text; };
    void Parse(std::istream& in);
    bool Execute(const Line& line);  // false: stop for this frame
    void Fail(int line, const std::string& message);
    bool Tick();  // advances a running wait; true when done
    std::vector<GameObject*> FindActive(const std::string& name) const;
    Vec2 ToScreen(Vec2 reference) const;
    void Pointer(int kind, Vec2 screen);

    World& world_;
    std::string name_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    Status status_ = Status::Running;
    std::string error_;

    // The command in progress.
    enum class Wait { None, Frames, Seconds, Tap, Drag, Monkey } wait_ = Wait::None;
    long framesLeft_ = 0;
    double until_ = 0;
    Vec2 from_, to_;
    double dragStart_ = 0, dragSeconds_ = 0;
    bool dragBegun_ = false;
    bool dragRelease_ = true;  // false for `hold`: the pointer stays down at the end
    bool holding_ = false;     // a `hold` ended and waits for `release`
    int tapStep_ = 0;

    // `monkey SEED FRAMES`: random taps (mostly on active controls), drags, holds and Escape
    // presses, from a generator of its own so that the game's draws are not disturbed.
    bool MonkeyStep();
    std::vector<Vec2> ActiveControlCentres() const;
    static constexpr long kMonkeyBeatFrames = 60;
    std::mt19937 monkeyRng_;
    long monkeyLeft_ = 0;
    bool monkeyDown_ = false;
    int monkeyMoves_ = 0, monkeyHold_ = 0, monkeyIdle_ = 0;
    Vec2 monkeyAt_, monkeyTo_;
};

}  // namespace engine

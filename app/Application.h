#pragma once
// Runs the game: sets up the world, the resource store and the save folder from the options,
// opens the start-up scene and drives the frame loop until the frame limit or a quit.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Options.h"

namespace engine {
class World;
}

// What shows the game and feeds it input: a window, or nothing (headless).
class Frontend {
public:
    virtual ~Frontend() = default;
    // Reads pending input, once per presented frame; false when the player asked to quit.
    virtual bool PumpEvents(engine::World& world) = 0;
    // Logical steps of 1/60 s to run before the next present: one headless; with a window, the
    // wall time since the last present in whole steps (at least one, waiting for it if need be).
    virtual int StepsDue() = 0;
    // Called ahead of each logical step (a script feeds its input here).
    virtual void BeforeStep(engine::World& world) {}
    // Shows the frame just rendered.
    virtual void Present(engine::World& world) {}
    virtual bool WriteScreenshot(engine::World& world, const std::filesystem::path& file) { return false; }
    // True when the front end (a finished script, a closed window) ends the run; sets the exit code.
    virtual bool WantsExit(int& exitCode) const { return false; }
};

class Application {
public:
    explicit Application(Options options);
    ~Application();
    // The process exit code.
    int Run();

    // The same run in parts, for a host that owns the loop (the browser calls Frame once per
    // animation frame): Start sets up (false: the run ended already, Finish gives the code),
    // Frame pumps input, runs the 1/60 s steps due and presents (false once the run ends),
    // Finish writes the screenshot, shuts the world down and gives the exit code.
    bool Start();
    bool Frame();
    int Finish();
    // Logical steps run so far (what --frames counts).
    int64_t stepsRun() const;

    static constexpr const char* kStartupScene = "Startup";
    static constexpr const char* kEditorScene = "MapMaker";

private:
    struct Loop;  // what lives from Start to Finish
    // The exit code once the game has quit: a profile whose progress was not kept is said on the
    // console, and fails an autoplay run.
    static int ProgressCheckAtExit(bool autoplay, int exitCode);
    // The comment lines a recording starts with: the options its replay needs and the profile.
    std::vector<std::string> RecordHeader() const;
    Options options_;
    std::unique_ptr<Loop> loop_;
    int exitCode_ = 0;
    bool ran_ = false;  // Start got as far as the first frame
};

#pragma once
// Runs the game: sets up the world, the resource store and the save folder from the options,
// opens the start-up scene and drives the frame loop until the frame limit or a quit.
#include <memory>

#include "app/Options.h"

namespace engine {
class World;
}

// What shows the game and feeds it input: a window, or nothing (headless).
class Frontend {
public:
    virtual ~Frontend() = default;
    // Reads pending input; false when the player asked to quit.
    virtual bool PumpEvents(engine::World& world) = 0;
    // Seconds of real time the next frame stands for.
    virtual double NextFrameSeconds() = 0;
    // Shows the frame just rendered.
    virtual void Present(engine::World& world) {}
    virtual bool WriteScreenshot(engine::World& world, const std::filesystem::path& file) { return false; }
};

class Application {
public:
    explicit Application(Options options);
    ~Application();
    // The process exit code.
    int Run();

    static constexpr const char* kStartupScene = "Startup";
    static constexpr const char* kEditorScene = "MapMaker";

private:
    Options options_;
};

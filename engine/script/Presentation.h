#pragma once
// Everything between the world and the player, in one place for the executable: the window (or
// the null back end for --headless), the frame the cameras and the UI draw, pointer and text
// input, window focus as application pause/resume, the sound device, and screenshots.
//
//   engine::Presentation view(world, headless);   // installs render, input, UI and audio
//   if (!view.Open()) ...                          // the window, or the null back end
//   while (view.PumpEvents()) {
//       for (int i = view.StepsDue(); i > 0; --i) world.Step(FixedStep::kSeconds);
//       view.Present();
//   }
//   view.WriteScreenshot("out.png");
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/FixedStep.h"
#include "engine/platform/GpuFrame.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/script/FrameDraw.h"

namespace engine {

class World;
class NullPlatform;

class Presentation {
public:
    Presentation(World& world, bool headless, WindowSettings settings = {});
    ~Presentation();

    // Opens the window (or the null back end) and the sound device (null when headless or when
    // there is no sound device). False when the window cannot open.
    bool Open();
    // Reads the platform's events: pointers and typing go to the input system, focus changes
    // pause and resume the application, a resize resizes the frame. False once quit was asked.
    bool PumpEvents();
    // Logical 1/60 s steps to run before the next present: one headless; with a window, the wall
    // time since the last call in whole steps (engine/core/FixedStep.h), waiting for the first
    // step when called early.
    int StepsDue();
    // Draws the frame once, after the steps of this shown frame, and shows it; a frame in which
    // nothing visible changed is neither drawn nor shown (engine/script/FrameDraw.h). Headless:
    // nothing (pictures are drawn when written).
    void Present();
    // Writes the last frame as PNG.
    bool WriteScreenshot(const std::filesystem::path& file) const;

    Platform& platform() { return *platform_; }
    bool headless() const { return headless_; }
    const ShownFrame& shownFrame() const { return shown_; }
    bool paused() const { return paused_; }

private:
    World& world_;
    bool headless_;
    WindowSettings settings_;
    std::unique_ptr<Platform> platform_;
    bool paused_ = false;
    bool quit_ = false;
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
    FixedStep stepper_;
    ShownFrame shown_;
    bool exposed_ = false;
    // The frame as recorded and as triangles, when the platform draws on the GPU (kept to reuse
    // their storage).
    DrawList drawList_;
    GpuFrame gpuFrame_;
};

}  // namespace engine

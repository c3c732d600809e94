#pragma once
// Draws the frame: every enabled camera in depth order (render-texture cameras first) with the
// world renderers it sees, into one software frame the size of the screen. Later systems of the
// Render phase (the UI) draw on top of the same frame. The window presents it; headless runs and
// the script driver write it as PNG.
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Surface.h"

namespace engine {

class Camera;
class Renderer;
class World;

class RenderSystem final : public System {
public:
    // Creates the system in `world` (call once at start-up, outside a frame).
    static RenderSystem& Install(World& world);

    void Run(FramePhase phase, World& world) override;
    int Order() const override { return 0; }
    void Shutdown(World& world) override {}

    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Frame pixels at the top that a notch or a rounded corner hides (the platform's report).
    void SetSafeAreaTop(int pixels) { safeAreaTop_ = pixels > 0 ? pixels : 0; }
    int safeAreaTop() const { return safeAreaTop_; }
    Surface& frame() { return frame_; }
    const Surface& frame() const { return frame_; }
    // Colour where no camera draws.
    Color background = Color::RGBA8(20, 24, 32);

    // Draws the whole frame now (also what the Render phase does).
    void RenderFrame(World& world);
    // Enabled cameras of the active scenes, by depth.
    std::vector<Camera*> CollectCameras(World& world) const;
    uint64_t framesRendered() const { return frames_; }

    // With this on, the Render phase skips the drawing (the UI still lays out) and the frame is
    // drawn when someone asks for it: the window once per shown frame (engine/script/FrameDraw.h),
    // headless runs for every picture written (`ScriptDriver::CurrentFrame`). Game state never
    // depends on drawing, so a run plays the same either way. Off (tests that install the
    // systems by hand): every step draws.
    bool drawOnDemand = false;
    // True when steps have run since the frame was last drawn.
    bool stale() const { return stale_; }

private:
    void RenderCamera(World& world, Camera& cam, const std::vector<Renderer*>& renderers);
    // Cameras and renderers of the active objects, in tree order; gathered again only when the
    // scene's shape changes (World::structureVersion), filtered by `enabled` at use.
    void RefreshLists(World& world) const;
    mutable std::vector<Camera*> cameras_;
    mutable std::vector<Renderer*> renderers_;
    mutable const World* listWorld_ = nullptr;
    mutable uint64_t listVersion_ = 0;
    int width_ = 540, height_ = 960;
    int safeAreaTop_ = 0;
    Surface frame_;
    RenderQueue queue_;
    uint64_t frames_ = 0;
    bool stale_ = false;
};

}  // namespace engine

#pragma once
// The window back end behind one interface: the SDL window for players, the null back end for
// --headless runs and tests. The game draws into a software frame (engine/render) that the back
// end presents, or as triangles the back end draws on the GPU (engine/platform/GpuFrame.h); it
// never learns which back end runs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"

namespace engine {

struct WindowSettings {
    std::string title = "quillfen";
    int width = 540;   // portrait phone shape
    int height = 960;
    bool resizable = true;
    // Draw at the screen's own pixel density (a phone browser's devicePixelRatio), not at its
    // logical size; width() and height() are then in those pixels.
    bool highDensity = false;
};

// A read-only view of RGBA8 pixels (bytes R, G, B, A), rows `pitch` bytes apart.
struct PixelView {
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

struct GpuFrame;

enum class PlatformKind { Sdl, Null };

class Platform {
public:
    virtual ~Platform() = default;

    // The SDL back end falls back to nothing and returns false when there is no display.
    virtual bool Open(const WindowSettings& settings) = 0;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    virtual void Present(const PixelView& frame) = 0;
    // True when the back end draws triangles on a GPU (an accelerated SDL renderer): the frame is
    // then recorded and handed over as a GpuFrame instead of painted in software and uploaded.
    virtual bool drawsGeometry() const { return false; }
    virtual void PresentGeometry(const GpuFrame& frame) {}
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Input fields ask for the on-screen keyboard / IME while they have focus.
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}
    virtual bool isHeadless() const = 0;
    // The part of the top edge, in frame pixels, that a notch or a rounded corner hides (0 when
    // the screen is whole); the game's top bars move below it.
    virtual int safeAreaTop() const { return 0; }

    static std::unique_ptr<Platform> Create(PlatformKind kind);
};

}  // namespace engine

#pragma once
// The SDL2 window: draws the frame's triangles with an accelerated renderer (or, without one,
// presents the software frame through a streaming texture) and turns mouse,
// finger, keyboard, text and window events into PlatformEvents.
#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    bool Open(const WindowSettings& settings) override;
    void PollEvents(std::vector<PlatformEvent>& out) override;
    void Present(const PixelView& frame) override;
    bool drawsGeometry() const override;
    void PresentGeometry(const GpuFrame& frame) override;
    int width() const override;
    int height() const override;
    void StartTextInput() override;
    void StopTextInput() override;
    bool isHeadless() const override { return false; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

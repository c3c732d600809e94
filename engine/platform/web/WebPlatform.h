#pragma once
// The browser's window: SDL's Emscripten back end drawing into the page's canvas, which the page
// sizes (web/index.html). The frame is as large as the canvas's backing store, the canvas's CSS
// size times the device's pixel ratio, so a phone shows it sharp; pointers arrive in those pixels.
// The page tells the top inset a notch hides (CSS env(safe-area-inset-top)).
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

class WebPlatform final : public SdlPlatform {
public:
    bool Open(const WindowSettings& settings) override;
    void PollEvents(std::vector<PlatformEvent>& out) override;
    int width() const override;
    int height() const override;
    int safeAreaTop() const override;

private:
    int lastW_ = 0, lastH_ = 0;
};

}  // namespace engine

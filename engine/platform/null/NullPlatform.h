#pragma once
// The back end without a screen: a fixed-size frame nobody sees, and events that tests or the
// script driver push in.
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform final : public Platform {
public:
    bool Open(const WindowSettings& settings) override {
        width_ = settings.width;
        height_ = settings.height;
        return true;
    }
    void PollEvents(std::vector<PlatformEvent>& out) override {
        out.insert(out.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    void Present(const PixelView&) override { ++presented_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool isHeadless() const override { return true; }
    void StartTextInput() override { textInput_ = true; }
    void StopTextInput() override { textInput_ = false; }

    void Push(PlatformEvent e) { pending_.push_back(std::move(e)); }
    int presentedFrames() const { return presented_; }
    bool textInputActive() const { return textInput_; }

private:
    int width_ = 540, height_ = 960;
    int presented_ = 0;
    bool textInput_ = false;
    std::vector<PlatformEvent> pending_;
};

}  // namespace engine

/*
 * Ties a world to a platform back end. The constructor installs the systems, Open gives them the
 * real window size and picks the sound output, and then each loop pass pumps events, runs the
 * steps due and presents. Flags set while pumping steer the rest: quit ends the loop, and an
 * exposed window forces the next Present to draw even when the scene is unchanged.
 */
#include "engine/script/Presentation.h"

#include <algorithm>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/UISystem.h"

namespace engine {

Presentation::Presentation(World& world, bool headless, WindowSettings settings)
    : world_(world), headless_(headless), settings_(std::move(settings)),
      platform_(Platform::Create(headless ? PlatformKind::Null : PlatformKind::Sdl)) {
    // Reads settings_, since the parameter was moved from in the initializer list.
    RenderSystem::Install(world).SetScreenSize(settings_.width, settings_.height);
    InputSystem::Install(world);
    UISystem::Install(world).textInputHook = [this](bool on) {
        if (on) platform_->StartTextInput();
        else platform_->StopTextInput();
    };
    AudioSystem::Install(world);
}

Presentation::~Presentation() {
    // The hook captured this object, so it is cleared here: the UI system is reached through the
    // world and can outlive the platform the hook calls.
    if (UISystem* ui = world_.GetSystem<UISystem>()) ui->textInputHook = nullptr;
}

bool Presentation::Open() {
    if (!platform_->Open(settings_)) return false;
    if (RenderSystem* rs = world_.GetSystem<RenderSystem>()) {
        rs->SetScreenSize(platform_->width(), platform_->height());
        rs->SetSafeAreaTop(platform_->safeAreaTop());
        // Steps never draw: a window draws once per shown frame (`Present`), and without a
        // window a frame is only looked at when a picture is written.
        rs->drawOnDemand = true;
    }
    if (headless_) AudioDevice::UseNull();
    else if (!AudioDevice::UseSdl()) Log::Info("no sound device: playing silently");
    return true;
}

bool Presentation::PumpEvents() {
    std::vector<PlatformEvent> events;
    platform_->PollEvents(events);
    InputSystem* input = world_.GetSystem<InputSystem>();
    using K = PlatformEvent::Kind;
    for (const PlatformEvent& e : events) {
        switch (e.kind) {
            case K::Quit: quit_ = true; break;
            case K::FocusLost:
                // Only a change of state is sent, so two FocusLost events in a row pause the world
                // once.
                if (!paused_) {
                    paused_ = true;
                    world_.SendApplicationPause(true);
                }
                break;
            case K::FocusGained:
                if (paused_) {
                    paused_ = false;
                    world_.SendApplicationPause(false);
                }
                break;
            case K::Exposed: exposed_ = true; break;
            case K::Resized:
                if (RenderSystem* rs = world_.GetSystem<RenderSystem>())
                    rs->SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y));
                break;
            default:
                if (input) input->Push(e);
                break;
        }
    }
    // A page can report its notch late or anew (a turned phone): the bars follow each frame.
    if (RenderSystem* rs = world_.GetSystem<RenderSystem>()) rs->SetSafeAreaTop(platform_->safeAreaTop());
    return !quit_;
}

int Presentation::StepsDue() {
    if (headless_) return 1;
    // The first call only starts the clock and asks for one step; last_ holds no real time before
    // it, so a difference would mean nothing.
    if (!started_) {
        started_ = true;
        last_ = std::chrono::steady_clock::now();
        return 1;
    }
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const int steps = stepper_.Due(std::chrono::duration<double>(now - last_).count());
        last_ = now;
        if (steps > 0) return steps;
#ifdef __EMSCRIPTEN__
        // The browser calls once per animation frame and must not be kept waiting: none due.
        return 0;
#endif
        // Early: sleep off the rest of the step rather than spin.
        const double wait = FixedStep::kSeconds - stepper_.pending();
        // With 10 ms pending of a 16.7 ms step this sleeps about 6.7 ms; the loop then measures
        // again, because a sleep can end late and only the clock tells how many steps are due.
        std::this_thread::sleep_for(std::chrono::duration<double>(wait > 0 ? wait : 0));
    }
}

void Presentation::Present() {
    if (headless_) return;
    RenderSystem* rs = world_.GetSystem<RenderSystem>();
    if (rs && shown_.Update(world_, exposed_)) platform_->Present(rs->frame().view());
    // Cleared after one forced draw, or every later frame would be drawn even when still.
    exposed_ = false;
}

bool Presentation::WriteScreenshot(const std::filesystem::path& file) const {
    return ScriptDriver::WriteFrame(world_, file);
}

}  // namespace engine

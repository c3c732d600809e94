#include "app/FrontendFactory.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"

namespace {

// The window (or the null back end when headless) with an optional script driving it.
class PresentationFrontend final : public Frontend {
public:
    PresentationFrontend(engine::World& world, bool headless, const Options& options)
        : view_(world, headless, Settings(options)) {}

    bool Open(engine::World& world, const Options& options) {
        if (!view_.Open()) return false;
        if (!options.script.empty()) script_.emplace(world, options.script);
        return true;
    }
    bool PumpEvents(engine::World&) override { return view_.PumpEvents(); }
    int StepsDue() override { return view_.StepsDue(); }
    void BeforeStep(engine::World&) override {
        if (script_) script_->BeforeFrame();
    }
    void Present(engine::World&) override { view_.Present(); }
    bool WriteScreenshot(engine::World&, const std::filesystem::path& file) override {
        return view_.WriteScreenshot(file);
    }
    // A script that finished or failed ends the run with its exit code.
    bool WantsExit(int& exitCode) const override {
        if (!script_ || script_->status() == engine::ScriptDriver::Status::Running) return false;
        exitCode = script_->exitCode();  // the driver has logged why it failed
        return true;
    }

private:
    static engine::WindowSettings Settings(const Options& options) {
        engine::WindowSettings s;
        s.title = "岛屿与喵";
        s.width = options.width;
        s.height = options.height;
        return s;
    }
    engine::Presentation view_;
    std::optional<engine::ScriptDriver> script_;
};

}  // namespace

std::unique_ptr<Frontend> MakeFrontend(const Options& options, engine::World& world) {
    // CI never opens a window, whatever the options say.
    const char* ci = std::getenv("CI");
    const bool headless = options.headless || (ci && std::string(ci) == "true");
    auto frontend = std::make_unique<PresentationFrontend>(world, headless, options);
    if (!frontend->Open(world, options)) {
        engine::Log::Error("无法打开窗口 (可用 --headless 运行)");
        return nullptr;
    }
    return frontend;
}

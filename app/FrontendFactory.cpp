#include "app/FrontendFactory.h"

#include "engine/core/Log.h"

namespace {
class HeadlessFrontend final : public Frontend {
public:
    bool PumpEvents(engine::World&) override { return true; }
    double NextFrameSeconds() override { return 1.0 / 60.0; }
};
}  // namespace

std::unique_ptr<Frontend> MakeFrontend(const Options& options, engine::World& world) {
    if (!options.headless) engine::Log::Info("窗口尚不可用, 以无窗口方式运行");
    return std::make_unique<HeadlessFrontend>();
}

bool FrontendWantsExit(Frontend&, int&) { return false; }

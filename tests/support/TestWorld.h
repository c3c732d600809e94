#pragma once
// A world for tests: manual clocks (the real clock follows the frames), the resource store at the
// shipped assets/ (or a fixture folder), and helpers to step frames.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"

namespace qftest {

inline std::filesystem::path SourceDir() {
#ifdef QF_SOURCE_DIR
    return QF_SOURCE_DIR;
#else
    return std::filesystem::current_path();
#endif
}
inline std::filesystem::path AssetsDir() { return SourceDir() / "assets"; }

class TestWorld {
public:
    explicit TestWorld(std::filesystem::path assets = AssetsDir())
        : realClock(std::make_shared<engine::ManualRealClock>(true)),
          localClock(std::make_shared<engine::ManualLocalClock>()) {
        engine::Resources::Get().SetRoot(std::move(assets));
        world.SetRealClock(realClock);
        world.SetLocalClock(localClock);
    }
    // Steps `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    // Steps whole frames until `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        Step(frames, dt);
    }

    std::shared_ptr<engine::ManualRealClock> realClock;
    std::shared_ptr<engine::ManualLocalClock> localClock;
    engine::World world;
};

}  // namespace qftest

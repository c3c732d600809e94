// The window spends uneven wall time in whole 1/60 s steps: the same script then gives the same
// state step for step as a headless run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FixedStep.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class TouchLog : public Component {
public:
    TouchLog() { EnableUpdate(); }
    std::vector<std::string>* out = nullptr;

protected:
    void Update() override {
        std::string line = std::to_string(gameObject().world().time().frameCount);
        if (auto* in = InputSystem::Current())
            for (const Touch& t : in->touches())
                line += " " + std::to_string(t.position.x) + "," + std::to_string(t.position.y) + ":" +
                        std::to_string(static_cast<int>(t.phase));
        out->push_back(line);
    }
};

constexpr int kSteps = 90;
const char* const kScript = "frames 2\ntap 540 960\nframes 3\ndrag 100 100 900 1500 0.25\nframes 4\ntap 10 20\n";

// Runs the script for kSteps logical steps; `wall` empty means headless (one step per frame).
std::vector<std::string> Play(const std::vector<double>& wall, double& gameTime) {
    qftest::TestWorld tw;
    Presentation view{tw.world, true};
    view.Open();
    std::vector<std::string> log;
    tw.world.CreateObject("probe").AddComponent<TouchLog>().out = &log;
    ScriptDriver driver(tw.world, kScript, "same.txt");
    FixedStep stepper;
    int done = 0;
    for (size_t frame = 0; done < kSteps; ++frame) {
        const int due = wall.empty() ? 1 : stepper.Due(wall[frame % wall.size()]);
        for (int i = 0; i < due && done < kSteps; ++i, ++done) {
            driver.BeforeFrame();
            tw.world.Step(FixedStep::kSeconds);
        }
    }
    gameTime = tw.world.time().time;
    return log;
}

TEST(FixedStepTest, UnevenWallFramesPlayLikeHeadless) {
    double headlessTime = 0, windowTime = 0;
    const auto headless = Play({}, headlessTime);
    // Fast frames, slow frames, one stall of half a second (capped, the rest dropped).
    const auto window = Play({0.004, 0.030, 0.0166, 0.051, 0.001, 0.5, 0.0167, 0.020}, windowTime);
    ASSERT_EQ(headless.size(), static_cast<size_t>(kSteps));
    EXPECT_EQ(window, headless);
    EXPECT_DOUBLE_EQ(windowTime, headlessTime);
}

TEST(FixedStepTest, StepsDueFollowWallTimeWithCatchUpCapped) {
    struct Case {
        std::vector<double> wall;
        std::vector<int> due;
    };
    const Case cases[] = {
        {{1.0 / 60, 1.0 / 60, 1.0 / 60}, {1, 1, 1}},
        {{0.008, 0.008, 0.008, 0.008}, {0, 0, 1, 0}},  // 120 Hz presents: a step every other frame
        {{0.05}, {3}},
        {{2.0, 1.0 / 60}, {4, 1}},  // a stall runs four steps and forgets the rest
        {{-1.0, 1.0 / 60}, {0, 1}},
    };
    for (const Case& c : cases) {
        FixedStep s;
        std::vector<int> got;
        for (double w : c.wall) got.push_back(s.Due(w));
        EXPECT_EQ(got, c.due) << c.wall.size();
    }
}

}  // namespace

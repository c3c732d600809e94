/*
 * Runs short command scripts through a ScriptDriver against a small test world and checks the exit
 * code, the error text and the effect on the scene. The fixture builds one canvas with a button, a
 * text and a switched-off image; Run then alternates the driver's BeforeFrame with a world step
 * until the driver stops running. Output goes to `printed` and the last error to `error`. The
 * scene, `clicks` and `printed` carry over between Run calls of one test, while each call gets a
 * new driver.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
// `tw` must stay declared before `view`, because `view` is constructed from `tw.world`.
struct ScriptFixture : ::testing::Test {
    qftest::TestWorld tw;
    Presentation view{tw.world, true};
    int clicks = 0;
    Text* label = nullptr;
    std::vector<std::string> printed;

    ScriptFixture() {
        view.Open();
        GameObject& c = GameObject::Create("Canvas");
        RectOf(c);
        c.AddComponent<Canvas>();
        GameObject& b = GameObject::Create("btn_Start", &c.transform());
        RectOf(b).setSizeDelta({400, 200});  // centre of the reference canvas
        b.AddComponent<Image>();
        // `label` is still null when this listener is added. The lambda reads it through `this` at
        // click time, by when the constructor has set it.
        b.AddComponent<Button>().onClick.AddListener([this] {
            ++clicks;
            label->setText("已开始");
        });
        GameObject& t = GameObject::Create("txt_State", &c.transform());
        RectOf(t).setAnchoredPosition({0, 600});
        label = &t.AddComponent<Text>();
        label->setText("未开始");
        GameObject& hidden = GameObject::Create("img_Hidden", &c.transform());
        hidden.AddComponent<Image>();
        hidden.SetActive(false);
    }

    // Runs the script to its end (or 600 frames); returns the exit code.
    int Run(const std::string& text) {
        // The third argument is the name that prefixes errors, as in "test.txt:2: ...".
        ScriptDriver d(tw.world, text, "test.txt");
        d.print = [this](std::string_view s) { printed.emplace_back(s); };
        // A command acts before the frame it is meant for, so BeforeFrame comes ahead of Step. One
        // step follows each Running answer, and the cap keeps a script that never finishes from
        // hanging the test.
        for (int i = 0; i < 600 && d.BeforeFrame() == ScriptDriver::Status::Running; ++i) tw.Step();
        error = d.error();
        // -1 means the script was still running at the cap, which cannot be mistaken for the 0 or
        // 1 the tests expect.
        return d.status() == ScriptDriver::Status::Running ? -1 : d.exitCode();
    }
    std::string error;
};
}  // namespace

TEST_F(ScriptFixture, ClickExpectAndLog) {
    // There is no `frames` between the click and the second expect-text, so `click` has to be
    // complete, listener included, before the next command is read.
    EXPECT_EQ(Run("# start\nexpect-text txt_State 未开始\nclick btn_Start\nexpect-text txt_State 已开始\n"
                  "expect-active btn_Start\nexpect-inactive img_Hidden\nlog done\n"), 0) << error;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(printed, (std::vector<std::string>{"done"}));
}

TEST_F(ScriptFixture, TapUsesReferenceCanvasCoordinates) {
    // The button covers x 340 to 740 and y 860 to 1060 of the 1080 x 1920 canvas, so the first tap
    // hits it. The second hits nothing, which is not an error for `tap`.
    EXPECT_EQ(Run("tap 540 960\ntap 10 10\n"), 0) << error;
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptFixture, FailuresNameTheLine) {
    struct Case { const char* script; const char* message; };
    const Case cases[] = {
        {"frames 1\nexpect-text txt_State 已开始\n", "test.txt:2: expect-text txt_State: wanted \"已开始\", shows \"未开始\""},
        {"jump 3\n", "test.txt:1: unknown command: jump"},
        {"\n\nclick btn_Nothing\n", "test.txt:3: click btn_Nothing: no active control has this name"},
        {"click img_Hidden\n", "test.txt:1: click img_Hidden: no active control has this name"},
        {"expect-active img_Hidden\n", "test.txt:1: expect-active img_Hidden: no active object has this name"},
        {"frames many\n", "test.txt:1: frames needs a whole number from 0 to 100000000"},
        {"log a\nframes 1e30\n", "test.txt:2: frames needs a whole number from 0 to 100000000"},
        {"drag 1 2 3\n", "test.txt:1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"scene NoSuchScene\n", "test.txt:1: scene NoSuchScene: cannot open it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(error, c.message);
    }
}

// Hostile scripts: junk after a number, values that are not finite, waits past any session,
// missing names and lines or files without end are errors with their line, never a hang.
TEST_F(ScriptFixture, BadInputIsRefusedWithItsLine) {
    using namespace std::string_literals;
    // std::string with the `s` suffix keeps the NUL inside the first script. A const char* would
    // end at "frames 1" and the junk after the number would never reach the driver.
    struct Case { std::string script, message; };
    const Case cases[] = {
        {"frames 1\0\n"s, "test.txt:1: frames needs a whole number from 0 to 100000000"},
        {"tap 1 2x\n", "test.txt:1: tap needs X Y"},
        {"tap nan 1\n", "test.txt:1: tap needs X Y"},
        {"drag 0 0 1e999 0 1\n", "test.txt:1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"wait 1e12\n", "test.txt:1: wait needs seconds from 0 to 1666666"},
        {"expect-inactive\n", "test.txt:1: expect-inactive needs a name"},
        {"expect-active  \n", "test.txt:1: expect-active needs a name"},
        {"log a\n" + std::string(ScriptDriver::kMaxLineBytes + 1, 'x') + "\n", "test.txt:2: line longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters are shown, so the case with the overlong line does not
        // flood the failure message.
        EXPECT_EQ(Run(c.script), 1) << c.script.substr(0, 40);
        EXPECT_EQ(error, c.message);
    }
    std::string huge;
    // Each line is 10 bytes, far below the line limit, so the size of the whole script is what
    // gets refused.
    for (size_t i = 0; huge.size() <= ScriptDriver::kMaxScriptBytes; ++i) huge += "# comment\n";
    EXPECT_EQ(Run(huge), 1);
    EXPECT_EQ(error.find("test.txt:"), 0u) << error;
    EXPECT_NE(error.find("script longer than"), std::string::npos) << error;

    // /dev/zero has no end and no newline, so reading has to stop at the line limit. For a driver
    // opened from a path, that path is the error's prefix.
    ScriptDriver zero(tw.world, std::filesystem::path("/dev/zero"));
    EXPECT_EQ(zero.BeforeFrame(), ScriptDriver::Status::Failed);
    EXPECT_EQ(zero.error(), "/dev/zero:1: line longer than 4096 bytes");
    // A last line without its newline still counts.
    EXPECT_EQ(Run("frames 1\nexpect-text txt_State 未开始"), 0) << error;
}

TEST_F(ScriptFixture, ClickOnACoveredControlFails) {
    // The mask is created last under the canvas, so it lies above the button, and at 2000 x 3000
    // it covers the whole 1080 x 1920 canvas.
    GameObject& cover = GameObject::Create("Mask", &GameObject::Find("Canvas")->transform());
    RectOf(cover).setSizeDelta({2000, 3000});
    cover.AddComponent<Image>();
    EXPECT_EQ(Run("click btn_Start\n"), 1);
    EXPECT_EQ(error, "test.txt:1: click btn_Start: covered by Mask");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptFixture, FramesAndWaitCountTime) {
    const uint64_t before = tw.world.time().frameCount;
    EXPECT_EQ(Run("frames 5\n"), 0);
    // Exactly five: reaching the end of the script costs no extra frame.
    EXPECT_EQ(tw.world.time().frameCount - before, 5u);
    const double t0 = tw.world.time().unscaledTime;
    EXPECT_EQ(Run("wait 0.5\n"), 0);
    // A wait can end only on a frame boundary, hence the tolerance of one frame at 60 per second.
    EXPECT_NEAR(tw.world.time().unscaledTime - t0, 0.5, 1.0 / 60);
}

TEST_F(ScriptFixture, DragMovesThePointerOverTime) {
    std::vector<Vec2> seen;
    // `out` points at a local of the test, so the world must not be stepped after the test body
    // returns.
    struct Probe : Component {
        std::vector<Vec2>* out;
        Probe() { EnableUpdate(); }
        void Update() override {
            // FindTouch gives null while finger 0 is absent, so only frames with a touch add a
            // position.
            if (auto* in = InputSystem::Current())
                if (const Touch* t = in->FindTouch(0)) out->push_back(t->position);
        }
    };
    GameObject::Create("probe").AddComponent<Probe>().out = &seen;
    EXPECT_EQ(Run("drag 0 0 1080 1920 0.1\n"), 0) << error;
    // 0.1 seconds at 60 frames per second is 6 frames.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen.front(), Vec2(0, 0));
    // Scripts use reference canvas units and touches use screen pixels, half as many here: 1080,
    // 1920 becomes 540, 960.
    EXPECT_EQ(seen.back(), Vec2(540, 960));
    // Run stops before stepping another frame, so the ended touch of the last frame can still be
    // read.
    ASSERT_EQ(InputSystem::Current()->touchCount(), 1);
    EXPECT_EQ(InputSystem::Current()->touches()[0].phase, TouchPhase::Ended);
}

TEST_F(ScriptFixture, HoldKeepsThePointerDownUntilRelease) {
    std::vector<TouchPhase> phases;
    struct Probe : Component {
        std::vector<TouchPhase>* out;
        void Update() override {
            if (auto* in = InputSystem::Current())
                if (const Touch* t = in->FindTouch(0)) out->push_back(t->phase);
        }
    };
    GameObject::Create("probe").AddComponent<Probe>().out = &phases;
    EXPECT_EQ(Run("hold 0 0 1080 1920 0.1\nframes 3\nexpect-active probe\nrelease\n"), 0) << error;
    // 6 frames for the 0.1 second hold plus the 3 that follow.
    ASSERT_GE(phases.size(), 9u);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), TouchPhase::Ended), 1);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    // Held through the frames between the two.
    EXPECT_NE(phases[phases.size() - 2], TouchPhase::Ended);
    struct Case { const char* script; const char* message; };
    const Case cases[] = {
        {"release\n", "test.txt:1: release: nothing is held"},
        {"hold 0 0 10 10 0\ndrag 0 0 5 5 0\n", "test.txt:2: drag: the pointer is still held; release it first"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(ScriptFixture, ShotWritesThePngAndTreeListsObjects) {
    qftest::TempDir dir;
    const auto file = dir.path() / "shot.png";
    EXPECT_EQ(Run("frames 1\nshot " + file.string() + "\ntree\n"), 0) << error;
    const Surface s = Surface::ReadImage(file);
    // The picture has the size of the screen in pixels, not of the 1080 x 1920 reference canvas.
    EXPECT_EQ(s.width(), 540);
    EXPECT_EQ(s.height(), 960);
    // `tree` prints its whole listing in one call, line breaks included.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("btn_Start (Image, Button)"), std::string::npos) << printed[0];
    EXPECT_NE(printed[0].find("img_Hidden [inactive]"), std::string::npos);
    EXPECT_NE(printed[0].find("txt_State (Text) \"未开始\""), std::string::npos);
    // Each component's own field list, with the values it holds now.
    const size_t fields = printed[0].find("    · Text color=[0.1960784,0.1960784,0.1960784,1.0], raycastTarget=false");
    ASSERT_NE(fields, std::string::npos) << printed[0];
    // Cut out just this component's line, so the next check cannot be met by text elsewhere in the
    // tree.
    const std::string line = printed[0].substr(fields, printed[0].find('\n', fields) - fields);
    EXPECT_NE(line.find("text=\"未开始\", fontSize=40"), std::string::npos) << line;
}

TEST(ScriptFile, MissingFileFails) {
    qftest::TestWorld tw;
    ScriptDriver d(tw.world, std::filesystem::path("/nonexistent/script.txt"));
    // Constructing the driver with a missing file does not throw; the failure shows at the first
    // BeforeFrame, without any world step.
    EXPECT_EQ(d.BeforeFrame(), ScriptDriver::Status::Failed);
    EXPECT_EQ(d.exitCode(), 1);
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/GpuFrame.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/Presentation.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
const std::filesystem::path kReference = qftest::SourceDir() / "tests/engine/script/reference/Demo.png";

// Share of pixels whose largest channel difference is above `threshold`.
double DifferentShare(const Surface& a, const Surface& b, int threshold) {
    long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Channels widen to int before the subtraction, so a negative difference does not
            // wrap. Alpha is ignored. The loops follow the size of a, so b must be at least as
            // large.
            const Rgba8 p = a.at(x, y), q = b.at(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (d > threshold) ++differ;
        }
    return static_cast<double>(differ) / (static_cast<double>(a.width()) * a.height());
}

// log is a member and so exists before the constructor body runs, which lets the error count
// include messages logged while the scene loads.
struct DemoScene : ::testing::Test {
    qftest::TestWorld tw;
    Presentation view{tw.world, true};
    LogCapture log;
    DemoScene() {
        view.Open();
        EXPECT_TRUE(tw.world.LoadSceneImmediate("Demo"));
    }
};
}  // namespace

TEST_F(DemoScene, LoadsEveryControlWithoutComplaint) {
    tw.Step(2);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
    for (const char* name : {"btn_Start", "tog_Music", "sli_Volume", "dd_Level", "ScrollView", "input_Name", "cv_Faded",
                             "img_Cooldown", "img_MiniMap", "txt_Title", "Main Camera", "Unit"})
        EXPECT_TRUE(GameObject::Find(name)) << name;
    EXPECT_EQ(GameObject::Find("dd_Level")->GetComponent<Dropdown>()->value(), 1);
    EXPECT_TRUE(GameObject::Find("tog_Music")->GetComponent<Toggle>()->isOn());
}

TEST_F(DemoScene, ScriptDrivesTheControls) {
    // A new scene needs a few frames before its texts are looked up, so the expected failure comes
    // from the ambiguous name.
    ScriptDriver d(tw.world,
                   "frames 2\nexpect-text Label 普通\n", "demo");
    // "Label" is the name of several labels: the driver refuses to guess.
    for (int i = 0; i < 10 && d.BeforeFrame() == ScriptDriver::Status::Running; ++i) tw.Step();
    EXPECT_EQ(d.status(), ScriptDriver::Status::Failed);
    EXPECT_NE(d.error().find("active texts have this name"), std::string::npos);

    ScriptDriver s(tw.world,
                   "scene Demo\nframes 2\nclick tog_Sound\nclick input_Name\ntype 小明1\nkey Backspace\nkey Enter\nexpect-text input_Name 小明\n"
                   "click dd_Level\nclick Item 2: 困难\nexpect-inactive Dropdown List\n",
                   "demo");
    // The script reloads Demo first, so nothing carries over from the failed driver above. The cap
    // of 60 steps turns a script that hangs into a failed check instead of an endless loop.
    for (int i = 0; i < 60 && s.BeforeFrame() == ScriptDriver::Status::Running; ++i) tw.Step();
    EXPECT_EQ(s.status(), ScriptDriver::Status::Finished) << s.error();
    EXPECT_TRUE(GameObject::Find("tog_Sound")->GetComponent<Toggle>()->isOn());
    // Music is on in a freshly loaded scene, so this shows that switching on tog_Sound switched it
    // off.
    EXPECT_FALSE(GameObject::Find("tog_Music")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(GameObject::Find("dd_Level")->GetComponent<Dropdown>()->value(), 2);
    EXPECT_FALSE(GameObject::Find("input_Name")->GetComponent<InputField>()->isFocused());  // Enter ended the edit
}

TEST_F(DemoScene, ScreenshotMatchesTheReference) {
    tw.Step(30);
    // A headless view draws nothing while it steps, and the frame asked for is the whole picture.
    EXPECT_EQ(tw.world.GetSystem<RenderSystem>()->framesRendered(), 0u);
    const Surface& frame = *ScriptDriver::CurrentFrame(tw.world);
    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);
    // With this variable set, the current picture becomes the new reference. The test then counts
    // as skipped, because comparing a picture with itself would prove nothing.
    if (std::getenv("QF_UPDATE_REFERENCE")) {
        ASSERT_TRUE(frame.WritePng(kReference));
        GTEST_SKIP() << "reference written to " << kReference;
    }
    const Surface ref = Surface::ReadImage(kReference);
    // The sizes must agree before DifferentShare reads both surfaces at the same coordinates.
    ASSERT_EQ(ref.width(), frame.width());
    ASSERT_EQ(ref.height(), frame.height());
    // Glyph edges may shift by a shade between font library builds; shapes may not move.
    EXPECT_LT(DifferentShare(frame, ref, 48), 0.005);
}

// The window's GPU path draws what headless runs draw: the demo frame recorded as a draw list,
// painted again by the software painter, is the same picture to the pixel; its triangles drawn
// by SDL's software renderer (the stand-in for the GPU here) differ only at a few edges. A
// picture asked for after a recorded frame is painted afresh.
TEST_F(DemoScene, RecordedFrameDrawsAlikeInSoftwareAndAsTriangles) {
    tw.Step(2);
    RenderSystem& rs = *tw.world.GetSystem<RenderSystem>();
    DrawWholeFrame(tw.world, true);
    const Surface painted = rs.frame();
    DrawList list;
    {
        DrawRecording rec(list, rs.frame());
        DrawWholeFrame(tw.world, false);
    }
    EXPECT_FALSE(rs.framePixels());
    ASSERT_EQ(list.width(), painted.width());

    Surface replayed(painted.width(), painted.height());
    Painter p(replayed);
    list.Replay(p);
    EXPECT_EQ(DifferentShare(replayed, painted, 0), 0.0);

    GpuFrame gpu;
    list.Tessellate(gpu);
    const std::vector<uint8_t> pixels = RasteriseWithSdlSoftware(gpu);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(painted.width()) * painted.height() * 4);
    Surface triangles(painted.width(), painted.height());
    for (int y = 0; y < triangles.height(); ++y)
        for (int x = 0; x < triangles.width(); ++x) {
            const uint8_t* q = pixels.data() + (static_cast<size_t>(y) * triangles.width() + x) * 4;
            triangles.set(x, y, {q[0], q[1], q[2], 255});
        }
    EXPECT_LT(DifferentShare(triangles, painted, 48), 0.01);
    EXPECT_LT(gpu.batches.size(), list.commands().size());
    for (const GpuBatch& b : gpu.batches)
        for (int i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i)
            ASSERT_TRUE(gpu.indices[i] >= 0 && gpu.indices[i] < b.vertexCount) << "a batch draws its own vertices only";

    const Surface* shot = ScriptDriver::CurrentFrame(tw.world);
    ASSERT_TRUE(shot);
    EXPECT_EQ(DifferentShare(*shot, painted, 0), 0.0);
}

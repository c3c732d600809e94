// The menus a player rests on cost the window nothing once they settle: drawn for the GPU as an
// accelerated window draws them, a frame with nothing moving is neither drawn nor presented. A
// component that keeps changing something invisible, or drawing code whose probe prints unlike
// its drawing, shows here as frames drawn again and again.
#include "engine/platform/GpuFrame.h"
#include "engine/render/DrawList.h"
#include "engine/script/FrameDraw.h"
#include "tests/ui/puzzle/PuzzleGame.h"

namespace qftest {
namespace {

class StillMenus : public PuzzleGame {
protected:
    engine::ShownFrame shown;
    engine::DrawList list;
    engine::GpuFrame gpu;

    // Frames as the window runs them: a step, then the shown frame recorded and tessellated.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            tw->world.Step(1.0 / 60.0);
            if (shown.Update(tw->world, false, &list)) list.Tessellate(gpu);
        }
    }
};

TEST_F(StillMenus, ASettledMenuIsNeitherDrawnNorPresented) {
    const struct {
        const char* menu;
        const char* script;  // from the island menu the game opens on
    } cases[] = {
        {"island menu", "wait 0.1"},
        {"hero page", "click tog_ChangeToPage4"},
        {"puzzle menu", "click btn_PuzzleMode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        Restart();
        ASSERT_EQ(RunText(std::string("wait 3\n") + c.script + "\nwait 3"), "");
        Frames(10);  // the first frames are drawn: a frame is known still only by one like it
        const uint64_t drawn = shown.drawn(), skipped = shown.skipped();
        EXPECT_GE(drawn, 2u);
        EXPECT_FALSE(list.empty());
        Frames(120);
        EXPECT_EQ(shown.drawn(), drawn);
        EXPECT_EQ(shown.skipped(), skipped + 120);
        shown = engine::ShownFrame();
    }
}

}  // namespace
}  // namespace qftest

/*
 * Draws the cameras first and the UI on top, and decides whether a shown frame needs drawing at
 * all. Update goes from the cheapest test to the dearest: the stale flag, then a pixel-free probe
 * when the last two frames matched, then the real draw.
 */
#include "engine/script/FrameDraw.h"

#include "engine/core/World.h"
#include <optional>

#include "engine/render/DrawFingerprint.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

void DrawWholeFrame(World& world, bool layout) {
    RenderSystem* rs = world.GetSystem<RenderSystem>();
    if (!rs) return;
    rs->RenderFrame(world);
    if (UISystem* ui = world.GetSystem<UISystem>()) {
        if (layout) ui->UpdateLayout(world);
        ui->Draw(world, rs->frame());
    }
}

bool ShownFrame::Update(World& world, bool force, DrawList* record) {
    RenderSystem* rs = world.GetSystem<RenderSystem>();
    if (!rs) return false;
    if (!force && have_ && !rs->stale()) return false;
    if (!force && have_ && still_) {
        DrawFingerprint probe(/*pixels*/ false);
        DrawWholeFrame(world, false);
        if (probe.value() == shown_) {
            ++skipped_;
            return false;
        }
    }
    DrawFingerprint print(/*pixels*/ true);
    {
        std::optional<DrawRecording> recording;
        if (record) recording.emplace(*record, rs->frame());
        DrawWholeFrame(world, false);
    }
    // Compare before shown_ is overwritten, or each frame would match itself; the first frame has
    // nothing to match and so counts as moving.
    still_ = have_ && print.value() == shown_;
    shown_ = print.value();
    have_ = true;
    ++drawn_;
    return true;
}

}  // namespace engine

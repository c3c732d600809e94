#pragma once
// Drawing the frame at the display's pace. Steps only mark the frame stale; the frame is drawn
// once per shown frame, after the last step of it, and in a window only when what it shows
// changed: a fingerprint of the draw calls (engine/render/DrawFingerprint.h) tells a still frame
// from a moving one without touching a pixel (docs/rendering.md).
#include <cstdint>

namespace engine {

class DrawList;
class World;

// Draws the whole frame as it stands: every camera, then the UI over it. `layout` lays the UI
// out first (needed when no step ran since the scene changed, as for a screenshot).
void DrawWholeFrame(World& world, bool layout);

// The frame a window shows.
class ShownFrame {
public:
    // Draws the frame if it may differ from the one shown; true when it did and it must be
    // presented. `force` draws and presents anyway (the window lost its pixels). With `record`,
    // the frame is recorded into that list for the GPU instead of painted.
    bool Update(World& world, bool force = false, DrawList* record = nullptr);

    uint64_t drawn() const { return drawn_; }      // frames drawn and presented
    uint64_t skipped() const { return skipped_; }  // frames found unchanged by a probe

private:
    uint64_t shown_ = 0;
    bool have_ = false;
    // The last two frames drawn were alike: probe before drawing the next one. A moving scene
    // is drawn at once, without a probe first.
    bool still_ = false;
    uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace engine

#pragma once
// The drawing operations of the one software drawing path: solid rectangles and polygons, scaled
// pictures with tint, grey and fill masks, all blended onto a Surface inside a clip rectangle.
// Coordinates are surface pixels, origin top-left, y down.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Surface.h"

namespace engine {

// How much of a picture shows (images with a fill amount).
struct FillMask {
    enum class Method { None, Horizontal, Vertical, Radial360 };
    Method method = Method::None;
    float amount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
};

// Where a picture lands: the parts of the destination and of the source that show once a bar
// fill is applied. False when nothing shows. The painter and the GPU's tessellator both place
// pictures by this, so the two paths crop alike.
struct ImagePlacement {
    const Surface* source = nullptr;  // null for an empty picture: the tint alone
    Rect src, dst;
    float amount = 1;                 // the fill's amount, clamped to 0..1
};
bool PlaceImage(const Surface* source, Rect src, const Rect& dst, Color tint, const FillMask& fill,
                ImagePlacement& out) noexcept;

class Painter {
public:
    explicit Painter(Surface& target) : target_(&target), clip_(target.bounds()) {}

    Surface& target() { return *target_; }
    const IntRect& clip() const { return clip_; }
    void SetClip(IntRect clip) { clip_ = clip.Intersect(target_->bounds()); }
    // Narrows the clip; returns the previous one for restoring.
    IntRect PushClip(IntRect clip) {
        IntRect old = clip_;
        clip_ = clip_.Intersect(clip);
        return old;
    }

    void Clear(Color c);
    void FillRect(const Rect& r, Color c);
    // Any simple polygon (even-odd rule), pixel centres sampled.
    void FillPolygon(const std::vector<Vec2>& points, Color c) { FillPolygon(points.data(), points.size(), c); }
    void FillPolygon(const Vec2* points, size_t n, Color c);
    // `source` may be null: a solid rectangle in `tint` then. `sourceRect` in source pixels
    // (width 0: the whole picture).
    void DrawImage(const Surface* source, Rect sourceRect, const Rect& dst, Color tint, bool greyscale = false,
                   const FillMask& fill = {});
    // A pixel-wide line (debug drawing, outlines).
    void DrawLine(Vec2 a, Vec2 b, Color c);

    static IntRect ToPixels(const Rect& r);

private:
    // Mixes an operation into the open fingerprint, if any; true when it is a probe (no pixels).
    template <class... T>
    bool Print(int op, const T&... args) const;
    void FillRectPixels(const Rect& r, Color c);
    Surface* target_;
    IntRect clip_;
};

}  // namespace engine

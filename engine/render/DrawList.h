#pragma once
// The frame as a list of drawing operations, for drawing it somewhere else than into a Surface.
// While a DrawRecording is open for a surface, every Painter operation and every text aimed at
// that surface is appended to the list instead of painted (texts as one picture per glyph, from
// the text renderer's glyph pages). The list is then either replayed through a Painter (the
// software painter, as headless runs draw) or tessellated into triangles for the GPU
// (engine/platform/GpuFrame.h). Both read the same commands, so they draw the same things in the
// same places (docs/rendering.md says how they are held alike).
//
//   DrawList list;
//   { DrawRecording rec(list, frame); ... draw the frame ... }
//   list.Tessellate(gpuFrame);   // or list.Replay(painter)
//
// Pictures are referred to, not copied: a list is drawn before anything it names goes away (the
// same frame).
#include <cstdint>
#include <vector>

#include "engine/platform/GpuFrame.h"
#include "engine/render/Painter.h"

namespace engine {

struct DrawCommand {
    enum class Op : uint8_t { Clear, FillRect, Polygon, Image, Line };
    Op op = Op::Clear;
    bool greyscale = false;
    IntRect clip;
    Color color;
    Rect rect;    // FillRect and Image: where; Line: from (x, y) to (width, height)
    Rect source;  // Image: source pixels (width 0: the whole picture)
    const Surface* picture = nullptr;
    FillMask fill;
    uint32_t first = 0, count = 0;  // Polygon: its points in DrawList::points()
};

class DrawList {
public:
    void Clear() {
        commands_.clear();
        points_.clear();
    }
    bool empty() const { return commands_.empty(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vec2>& points() const { return points_; }
    // The size of the surface the list was recorded for.
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

    void Add(const DrawCommand& c) { commands_.push_back(c); }
    void AddPolygon(const IntRect& clip, const Vec2* pts, size_t n, Color c);

    // Paints the list with the software painter (its target should be the list's size).
    void Replay(Painter& painter) const;
    // Triangles for the GPU: rectangles and pictures as quads on their rounded pixel edges (as the
    // painter fills them), polygons by ear clipping, radial fills as fans, each run of operations
    // on one picture and clip one batch.
    void Tessellate(GpuFrame& out) const;

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vec2> points_;
    int width_ = 0, height_ = 0;
};

// Records what is drawn on `target` into `list` (cleared first) while it lives. One at a time; a
// nested recording shadows the outer one.
class DrawRecording {
public:
    DrawRecording(DrawList& list, const Surface& target) : list_(&list), target_(&target), outer_(active_) {
        list.Clear();
        list.SetSize(target.width(), target.height());
        active_ = this;
    }
    ~DrawRecording() { active_ = outer_; }
    DrawRecording(const DrawRecording&) = delete;
    DrawRecording& operator=(const DrawRecording&) = delete;

    // The list recording what is drawn on `target`, or null (paint as usual).
    static DrawList* For(const Surface* target) {
        return active_ && active_->target_ == target ? active_->list_ : nullptr;
    }

private:
    static inline DrawRecording* active_ = nullptr;
    DrawList* list_;
    const Surface* target_;
    DrawRecording* outer_;
};

}  // namespace engine

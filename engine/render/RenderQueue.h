#pragma once
// What the world renderers hand to the camera pass: flat polygons and textured quads in screen
// pixels, each with a sort key. Drawn by sorting order, then far to near (painter's algorithm),
// then in the order a renderer added them.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

struct RenderItem {
    int sortingOrder = 0;
    float depth = 0;  // camera-space distance of the renderer; larger draws first
    int sequence = 0;
    uint32_t first = 0, count = 0;   // the flat polygon's points in the queue (no texture)
    std::shared_ptr<Texture> texture;
    Rect quad;                       // screen rectangle for textured items
    Rect source;                     // the picture's pixels they show (width 0: all of it)
    Color color;
};

// The points of every polygon live in one array kept from frame to frame: thousands of faces a
// frame would otherwise be as many allocations.
class RenderQueue {
public:
    void Clear() {
        items_.clear();
        points_.clear();
    }
    void AddPolygon(int sortingOrder, float depth, const Vec2* poly, size_t n, Color c) {
        const auto first = static_cast<uint32_t>(points_.size());
        points_.insert(points_.end(), poly, poly + n);
        AddFlat(sortingOrder, depth, first, c);
    }
    void AddPolygon(int sortingOrder, float depth, const std::vector<Vec2>& poly, Color c) {
        AddPolygon(sortingOrder, depth, poly.data(), poly.size(), c);
    }
    void AddPolygon(int sortingOrder, float depth, std::initializer_list<Vec2> poly, Color c) {
        AddPolygon(sortingOrder, depth, poly.begin(), poly.size(), c);
    }
    // A convex world polygon projected through `camera` (as ProjectPolygon does) and added; false,
    // and nothing added, when none of it is in front or all of it lies beside the camera's
    // picture (it would colour no pixel; a stage keeps a third of its faces off screen).
    bool AddProjected(int sortingOrder, float depth, const Camera& camera, const Vec3* world, size_t n, Color c);
    void AddQuad(int sortingOrder, float depth, std::shared_ptr<Texture> tex, Rect quad, Color tint, Rect source = {}) {
        RenderItem it;
        it.sortingOrder = sortingOrder;
        it.depth = depth;
        it.sequence = static_cast<int>(items_.size());
        it.texture = std::move(tex);
        it.quad = quad;
        it.source = source;
        it.color = tint;
        items_.push_back(std::move(it));
    }
    void Draw(Painter& painter);
    const std::vector<RenderItem>& items() const { return items_; }
    std::span<const Vec2> polygon(const RenderItem& it) const { return {points_.data() + it.first, it.count}; }

private:
    void AddFlat(int sortingOrder, float depth, uint32_t first, Color c) {
        RenderItem it;
        it.sortingOrder = sortingOrder;
        it.depth = depth;
        it.sequence = static_cast<int>(items_.size());
        it.first = first;
        it.count = static_cast<uint32_t>(points_.size()) - first;
        it.color = c;
        items_.push_back(std::move(it));
    }
    std::vector<RenderItem> items_;
    std::vector<Vec2> points_;
};

}  // namespace engine

#pragma once
// What the world renderers hand to the camera pass: flat polygons and textured quads in screen
// pixels, each with a sort key. Drawn by sorting order, then far to near (painter's algorithm),
// then in the order a renderer added them.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

struct RenderItem {
    int sortingOrder = 0;
    float depth = 0;  // camera-space distance of the renderer; larger draws first
    int sequence = 0;
    std::vector<Vec2> polygon;       // filled flat when no texture
    std::shared_ptr<Texture> texture;
    Rect quad;                       // screen rectangle for textured items
    Rect source;                     // the picture's pixels they show (width 0: all of it)
    Color color;
};

class RenderQueue {
public:
    void Clear() { items_.clear(); }
    void AddPolygon(int sortingOrder, float depth, std::vector<Vec2> poly, Color c) {
        RenderItem it;
        it.sortingOrder = sortingOrder;
        it.depth = depth;
        it.sequence = static_cast<int>(items_.size());
        it.polygon = std::move(poly);
        it.color = c;
        items_.push_back(std::move(it));
    }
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

private:
    std::vector<RenderItem> items_;
};

}  // namespace engine

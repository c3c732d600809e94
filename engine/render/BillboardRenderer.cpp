/*
 * Queues flat shapes that face the camera: a textured quad or plain disc for a billboard, and two
 * stacked rectangles for a health bar. Both Emit methods take their screen rectangle and depth
 * from BillboardRect and queue nothing when it refuses the point.
 */
#include "engine/render/BillboardRenderer.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/FieldReader.h"

namespace engine {

QF_REGISTER_COMPONENT(BillboardRenderer);
QF_REGISTER_COMPONENT(HealthBar);

void BillboardRenderer::Deserialize(FieldReader& r) {
    Renderer::Deserialize(r);
    r("size", size);
    r("offset", offset);
}

void HealthBar::Deserialize(FieldReader& r) {
    Renderer::Deserialize(r);
    r("value", value);
    r("barColor", color);
    r("backColor", backColor);
    r("size", size);
    r("offset", offset);
}

// Widens the point in camera space, so the rectangle stays upright on screen however the camera
// turns. Camera y points up and screen y down, so the corner at +y is the top-left one. On false,
// `out` and `depth` are left unset.
bool BillboardRect(const Camera& camera, Vec3 world, Vec2 size, Rect& out, float& depth) {
    const Vec3 c = camera.WorldToCameraPoint(world);
    if (c.z < camera.nearClipPlane) return false;
    const Vec3 a = camera.CameraToScreenPoint({c.x - size.x * 0.5f, c.y + size.y * 0.5f, c.z});
    const Vec3 b = camera.CameraToScreenPoint({c.x + size.x * 0.5f, c.y - size.y * 0.5f, c.z});
    out = {a.x, a.y, b.x - a.x, b.y - a.y};
    depth = c.z;
    return true;
}

void BillboardRenderer::Emit(RenderQueue& queue, const Camera& camera) {
    Rect r;
    float depth;
    const Vec3 s = transform().lossyScale();
    // The object's scale changes the size only; the offset stays in unscaled world units.
    if (!BillboardRect(camera, transform().position() + offset, {size.x * s.x, size.y * s.y}, r, depth)) return;
    if (material_ && material_->mainTexture) {
        queue.AddQuad(sortingOrder, depth, material_->mainTexture, r, material_->color);
        return;
    }
    std::vector<Vec2> disc;
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    // Twenty points around the rectangle's centre; unequal width and height give an ellipse.
    for (int i = 0; i < 20; ++i) {
        const float a = i * 2 * kPi / 20;
        disc.push_back({cx + std::cos(a) * r.width * 0.5f, cy + std::sin(a) * r.height * 0.5f});
    }
    queue.AddPolygon(sortingOrder, depth, std::move(disc), BaseColor());
}

void HealthBar::Emit(RenderQueue& queue, const Camera& camera) {
    Rect r;
    float depth;
    if (!BillboardRect(camera, transform().position() + offset, size, r, depth)) return;
    // Slightly nearer than the unit so the bar stays over it.
    depth -= 0.01f;
    auto quad = [](const Rect& q) {
        return std::vector<Vec2>{{q.x, q.y}, {q.x + q.width, q.y}, {q.x + q.width, q.y + q.height}, {q.x, q.y + q.height}};
    };
    queue.AddPolygon(sortingOrder, depth, quad(r), backColor);
    // A value of 25 fills a quarter and 150 fills the whole bar; at 0 or below only the back is
    // drawn.
    const float share = Clamp01(value / 100.0f);
    if (share > 0) queue.AddPolygon(sortingOrder, depth, quad({r.x, r.y, r.width * share, r.height}), color);
}

}  // namespace engine

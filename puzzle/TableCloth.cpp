/*
 * Draws a flat picture on the table as a stack of screen-aligned quads. For each frame's camera,
 * Emit projects the edges of every band, turns them into one rectangle and queues it with the
 * matching rows of the picture.
 */
#include "puzzle/TableCloth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

QF_REGISTER_COMPONENT(TableCloth);

void TableCloth::Deserialize(engine::FieldReader& r) {
    Renderer::Deserialize(r);
    r("size", size);
    r("bands", bands);
}

void TableCloth::Emit(engine::RenderQueue& queue, const engine::Camera& camera) {
    if (!picture_ || picture_->surface().empty() || bands < 1) return;
    const engine::Surface& pic = picture_->surface();
    const engine::Transform& t = transform();
    auto screen = [&](float x, float z) { return camera.WorldToScreenPoint(t.TransformPoint({x, 0, z})); };
    const float hx = size.x / 2, hz = size.y / 2;
    // The picture's top row goes on the far edge, whichever way the table is turned.
    const bool farIsPlusZ = screen(0, hz).y < screen(0, -hz).y;
    // One depth for all bands, taken at the object's origin, so the cloth is queued as a single
    // layer.
    const float depth = camera.WorldToCameraPoint(t.position()).z;
    for (int k = 0; k < bands; ++k) {
        // With 48 bands, size.y 20 and +z far, band 0 runs from z 10 to about 9.58; a picture 480
        // pixels high gives it rows 0 to 10.
        const float v0 = static_cast<float>(k) / bands, v1 = static_cast<float>(k + 1) / bands;
        const float z0 = farIsPlusZ ? hz - v0 * size.y : -hz + v0 * size.y;
        const float z1 = farIsPlusZ ? hz - v1 * size.y : -hz + v1 * size.y;
        const engine::Vec3 l0 = screen(-hx, z0), r0 = screen(hx, z0), l1 = screen(-hx, z1), r1 = screen(hx, z1);
        if (l0.z <= 0 || l1.z <= 0 || r0.z <= 0 || r1.z <= 0) continue;  // behind the camera
        const float top = std::min(l0.y, l1.y), bottom = std::max(l0.y, l1.y);
        // The band is really a trapezoid; averaging its edges makes a rectangle, so left edges at
        // 100 and 104 give 102.
        const float left = (l0.x + l1.x) / 2, right = (r0.x + r1.x) / 2;
        const engine::Rect dst{std::min(left, right), top, std::abs(right - left), bottom - top};
        const engine::Rect src{0, v0 * pic.height(), static_cast<float>(pic.width()), (v1 - v0) * pic.height()};
        queue.AddQuad(sortingOrder, depth, picture_, dst, BaseColor(), src);
    }
}

/*
 * Turns a quarter tile's corner and neighbour code into a flat outline, extrudes it downward by
 * the height, and queues the faces that point at the camera. Emit asks Place for the world-space
 * slab, and Place rebuilds it through Outline only when the transform or shape has changed.
 * Camera-dependent work, meaning depth and face visibility, is redone on each call.
 */
#include "island/IslandTileRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

QF_REGISTER_COMPONENT(IslandTileRenderer);

using engine::Vec2;
using engine::Vec3;

void IslandTileRenderer::Deserialize(engine::FieldReader& reader) {
    engine::Renderer::Deserialize(reader);
    reader("corner", corner);
    reader("code", code);
    reader("height", height);
}

std::vector<Vec2> IslandTileRenderer::Outline() const {
    Vec2 points[MaxOutline];
    const size_t n = Outline(points);
    return {points, points + n};
}

size_t IslandTileRenderer::Outline(Vec2 (&out)[MaxOutline]) const {
    // u points toward the corner's column side, v toward its row side (outward from the cell).
    // Quarter anchors: lt (+x, -z), rt (-x, -z), lb (+x, +z), rb (-x, +z); "left" is +x, "top" -z.
    static constexpr float kOx[4] = {1, -1, 1, -1};
    // These signs mirror a single outline into the four corners. Mirroring one axis reverses the
    // winding, so the points run the other way round for corners 0 and 3 than for 1 and 2.
    static constexpr float kOz[4] = {-1, -1, 1, 1};
    // An out-of-range corner is drawn as corner 0, which keeps the sign lookups in bounds.
    const int c = (corner >= 0 && corner < 4) ? corner : 0;
    // Bit 1 stands for the side neighbour, bit 4 for the row neighbour and bit 2 for the diagonal;
    // a clear bit means open. Code 1 has its side closed and its row open, giving umax 0.5 and
    // vmax 0.3.
    const bool sideOpen = (code & 1) == 0, rowOpen = (code & 4) == 0, diagonal = (code & 2) != 0;
    const float umax = sideOpen ? 0.5f - Inset : 0.5f;
    const float vmax = rowOpen ? 0.5f - Inset : 0.5f;
    size_t n = 0;
    // Has no bounds check: a branch may add at most MaxOutline points.
    auto add = [&](float u, float v) { out[n++] = {u * kOx[c], v * kOz[c]}; };
    // Both sides open: the outer corner is cut from (0.3, -0.05) to (-0.05, 0.3), making five
    // points. The diagonal bit has no effect here.
    if (sideOpen && rowOpen) {
        add(-0.5f, -0.5f);
        add(umax, -0.5f);
        add(umax, vmax - Bevel);
        add(umax - Bevel, vmax);
        add(-0.5f, vmax);
    } else if (!sideOpen && !rowOpen && !diagonal) {
        add(-0.5f, -0.5f);
        add(0.5f, -0.5f);
        add(0.5f, 0.5f - Inset);
        add(0.5f - Inset, 0.5f);
        add(-0.5f, 0.5f);
    } else {
        add(-0.5f, -0.5f);
        add(umax, -0.5f);
        add(umax, vmax);
        add(-0.5f, vmax);
    }
    return n;
}

const IslandTileRenderer::Placed& IslandTileRenderer::Place() {
    const engine::Transform& t = transform();
    Placed& p = placed_;
    // The public shape fields can be set directly, so they are compared with the values last
    // placed, along with the transform's stamp. A new field that affects the shape must join this
    // test, or the old slab stays on screen.
    if (p.valid && p.corner == corner && p.code == code && p.height == height && t.UnchangedSince(p.stamp)) return p;
    p.valid = true;
    p.stamp = engine::Transform::lastChange();
    p.corner = corner;
    p.code = code;
    p.height = height;
    Vec2 outline[MaxOutline];
    const size_t n = p.n = Outline(outline);
    for (size_t k = 0; k < n; ++k) {
        p.top[k] = t.TransformPoint({outline[k].x, 0.0f, outline[k].y});
        p.bottom[k] = t.TransformPoint({outline[k].x, -height, outline[k].y});
    }
    Vec3 centre;
    for (size_t k = 0; k < n; ++k) centre += p.top[k] / static_cast<float>(n);
    p.depthPoint = t.TransformPoint({0, -height * 0.5f, 0});
    p.up = t.TransformDirection(Vec3::Up());
    for (size_t k = 0; k < n; ++k) {
        const size_t k2 = (k + 1) % n;
        const Vec3 edge = p.top[k2] - p.top[k];
        Vec3 normal = Vec3::Cross(edge, p.up).Normalized();
        // The winding depends on the corner, so the cross product may point inward; comparing it
        // with the direction from the centre to the edge's middle turns it outward.
        if (Vec3::Dot(normal, (p.top[k] + p.top[k2]) * 0.5f - centre) < 0) normal = -normal;
        p.sideNormal[k] = normal;
        p.sideMid[k] = (p.top[k] + p.bottom[k2]) * 0.5f;
    }
    return p;
}

void IslandTileRenderer::Emit(engine::RenderQueue& queue, const engine::Camera& camera) {
    // Every cell of every island passes here each frame: no allocations, and the slab placed in
    // the world only when it moved.
    const Placed& p = Place();
    static const engine::Material fallback;  // a local one would need destroying (see BoxRenderer)
    const engine::Material& m = material_ ? *material_ : fallback;
    const float depth = camera.WorldToCameraPoint(p.depthPoint).z;
    const Vec3 camPos = camera.transform().position();
    const Vec3 camFwd = camera.transform().forward();
    // A face is seen when its normal points against the view: one shared direction for an
    // orthographic camera, the line from camera to face for a perspective one.
    auto visible = [&](Vec3 normal, Vec3 mid) {
        const float facing = camera.orthographic ? Vec3::Dot(normal, camFwd) : Vec3::Dot(normal, mid - camPos);
        return facing < 0;
    };
    const size_t n = p.n;
    for (size_t k = 0; k < n; ++k) {
        if (!visible(p.sideNormal[k], p.sideMid[k])) continue;
        const size_t k2 = (k + 1) % n;
        const Vec3 side[4] = {p.top[k], p.top[k2], p.bottom[k2], p.bottom[k]};
        queue.AddProjected(sortingOrder, depth, camera, side, 4, m.Shade(engine::FaceLight(p.sideNormal[k]) * 0.8f));
    }
    // Any top point serves for the test, as all lie in one plane. The depth is 0.001 less than the
    // sides', so the top never ties with them in sorting.
    if (visible(p.up, p.top[0])) queue.AddProjected(sortingOrder, depth - 0.001f, camera, p.top, n, m.Shade(engine::FaceLight(p.up)));
}

/*
 * Draws one quarter tile as a flat top with side walls, shaped by its corner and neighbour code.
 * Outline turns the code into a polygon in the tile's local x/z plane, and Emit extrudes it
 * downward by height, drops the faces turned away from the camera and queues the rest as projected
 * polygons.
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
    // u points toward the corner's column side, v toward its row side (outward from the cell).
    // Quarter anchors: lt (+x, -z), rt (-x, -z), lb (+x, +z), rb (-x, +z); "left" is +x, "top" -z.
    static constexpr float kOx[4] = {1, -1, 1, -1};
    static constexpr float kOz[4] = {-1, -1, 1, 1};
    const int c = (corner >= 0 && corner < 4) ? corner : 0;
    // Bit 1 is the side neighbour, bit 4 the row neighbour and bit 2 the diagonal one. Code 5 has
    // both neighbours but no diagonal and takes the second shape below; code 7 has all three and
    // gives the full square.
    const bool sideOpen = (code & 1) == 0, rowOpen = (code & 4) == 0, diagonal = (code & 2) != 0;
    // An open edge is pulled in by Inset; a joined edge reaches 0.5, so it meets the neighbouring
    // tile without a gap.
    const float umax = sideOpen ? 0.5f - Inset : 0.5f;
    const float vmax = rowOpen ? 0.5f - Inset : 0.5f;
    std::vector<Vec2> uv;
    if (sideOpen && rowOpen) {
        uv = {{-0.5f, -0.5f}, {umax, -0.5f}, {umax, vmax - Bevel}, {umax - Bevel, vmax}, {-0.5f, vmax}};
    } else if (!sideOpen && !rowOpen && !diagonal) {
        uv = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f - Inset}, {0.5f - Inset, 0.5f}, {-0.5f, 0.5f}};
    } else {
        uv = {{-0.5f, -0.5f}, {umax, -0.5f}, {umax, vmax}, {-0.5f, vmax}};
    }
    std::vector<Vec2> out;
    out.reserve(uv.size());
    // Mirrors the shape into its quarter: for corner 0 the point (0.5, 0.5) becomes (0.5, -0.5).
    // Corners 0 and 3 flip one axis only, which reverses the winding.
    for (const Vec2& p : uv) out.push_back({p.x * kOx[c], p.y * kOz[c]});
    return out;
}

void IslandTileRenderer::Emit(engine::RenderQueue& queue, const engine::Camera& camera) {
    const engine::Transform& t = transform();
    const std::vector<Vec2> outline = Outline();
    const size_t n = outline.size();
    std::vector<Vec3> top(n), bottom(n);
    for (size_t k = 0; k < n; ++k) {
        top[k] = t.TransformPoint({outline[k].x, 0.0f, outline[k].y});
        bottom[k] = t.TransformPoint({outline[k].x, -height, outline[k].y});
    }
    const engine::Material fallback;
    const engine::Material& m = material_ ? *material_ : fallback;
    Vec3 centre;
    for (const Vec3& p : top) centre += p / static_cast<float>(n);
    const float depth = camera.WorldToCameraPoint(t.TransformPoint({0, -height * 0.5f, 0})).z;
    const Vec3 camPos = camera.transform().position();
    const Vec3 camFwd = camera.transform().forward();
    auto visible = [&](Vec3 normal, Vec3 mid) {
        // An orthographic camera has one view direction for all faces; a perspective one needs the
        // direction from the camera to the face.
        const float facing = camera.orthographic ? Vec3::Dot(normal, camFwd) : Vec3::Dot(normal, mid - camPos);
        return facing < 0;
    };
    for (size_t k = 0; k < n; ++k) {
        // Wraps around to close the outline: with five points, the last wall joins point 4 to
        // point 0.
        const size_t k2 = (k + 1) % n;
        const Vec3 edge = top[k2] - top[k];
        Vec3 normal = Vec3::Cross(edge, t.TransformDirection(Vec3::Up())).Normalized();
        const Vec3 mid = (top[k] + bottom[k2]) * 0.5f;
        // The winding differs between corners, so the normal is turned to point away from the
        // centre instead of relying on point order.
        if (Vec3::Dot(normal, (top[k] + top[k2]) * 0.5f - centre) < 0) normal = -normal;
        if (!visible(normal, mid)) continue;
        auto poly = engine::ProjectPolygon(camera, {top[k], top[k2], bottom[k2], bottom[k]});
        if (!poly.empty()) queue.AddPolygon(sortingOrder, depth, std::move(poly), m.Shade(engine::FaceLight(normal) * 0.8f));
    }
    const Vec3 up = t.TransformDirection(Vec3::Up());
    // The top is flat, so any of its points gives the same facing result.
    if (visible(up, top[0])) {
        auto poly = engine::ProjectPolygon(camera, top);
        // The slightly smaller depth keeps the top from tying with the walls, which all share one
        // depth.
        if (!poly.empty()) queue.AddPolygon(sortingOrder, depth - 0.001f, std::move(poly), m.Shade(engine::FaceLight(up)));
    }
}

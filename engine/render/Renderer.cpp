#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

Material& Renderer::material() {
    // Copies once, then keeps returning the same copy. setSharedMaterial resets the flag, so the
    // next call copies the new material.
    if (!ownsCopy_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsCopy_ = true;
    }
    return *material_;
}

void Renderer::Deserialize(FieldReader& r) {
    r("sortingOrder", sortingOrder);
    std::string path;
    // The material is set before the colours, because setting it afterwards would discard them.
    // The colours go to a private copy, leaving the shared material untouched.
    if (r("material", path)) {
        Material::RegisterLoader();
        if (auto m = Resources::Get().Load<Material>(path)) setSharedMaterial(m);
        else Log::Error(r.where() + ": no material " + path);
    }
    Color c;
    if (r("color", c)) material().color = c;
    Color e;
    if (r("emission", e)) material().emission = e;
}

std::vector<Vec2> ProjectPolygon(const Camera& camera, const std::vector<Vec3>& world) {
    std::vector<Vec2> out;
    ProjectPolygonInto(camera, world.data(), world.size(), out);
    return out;
}

size_t ProjectPolygonInto(const Camera& camera, const Vec3* world, size_t n, std::vector<Vec2>& out) {
    // Scratch kept between calls: thousands of faces a frame come through here.
    static thread_local std::vector<Vec3> cam, clipped;
    cam.clear();
    clipped.clear();
    for (size_t i = 0; i < n; ++i) cam.push_back(camera.WorldToCameraPoint(world[i]));
    const float nearZ = camera.nearClipPlane;
    // Sutherland-Hodgman against z = near.
    for (size_t i = 0; i < cam.size(); ++i) {
        const Vec3 a = cam[i], b = cam[(i + 1) % cam.size()];
        const bool ain = a.z >= nearZ, bin = b.z >= nearZ;
        if (ain) clipped.push_back(a);
        if (ain != bin) {
            const float t = (nearZ - a.z) / (b.z - a.z);
            clipped.push_back(Vec3::Lerp(a, b, t));
        }
    }
    if (clipped.size() < 3) return 0;
    for (const Vec3& c : clipped) {
        const Vec3 s = camera.CameraToScreenPoint(c);
        out.push_back({s.x, s.y});
    }
    return clipped.size();
}

bool RenderQueue::AddProjected(int sortingOrder, float depth, const Camera& camera, const Vec3* world, size_t n, Color c) {
    const auto first = static_cast<uint32_t>(points_.size());
    if (ProjectPolygonInto(camera, world, n, points_) == 0) return false;
    float x0 = points_[first].x, x1 = x0, y0 = points_[first].y, y1 = y0;
    for (size_t i = first + 1; i < points_.size(); ++i) {
        x0 = std::min(x0, points_[i].x);
        x1 = std::max(x1, points_[i].x);
        y0 = std::min(y0, points_[i].y);
        y1 = std::max(y1, points_[i].y);
    }
    // Pixels are sampled at their centres, so a polygon wholly left of 0 or right of the width
    // covers none (one with a point that is not a number draws nothing either way).
    const Vec2 size = camera.pictureSize();
    if (x1 < 0 || y1 < 0 || x0 > size.x || y0 > size.y) {
        points_.resize(first);
        return false;
    }
    AddFlat(sortingOrder, depth, first, c);
    return true;
}

float FaceLight(Vec3 n) {
    static const Vec3 toSun = Vec3{0.35f, 1.0f, -0.55f}.Normalized();
    // Ranges from 0.5 for faces turned away from the sun to 1 for those facing it.
    return 0.5f + 0.5f * std::max(0.0f, Vec3::Dot(n.Normalized(), toSun));
}

void RenderQueue::Draw(Painter& painter) {
    // Sorted as small keys, not as the items themselves (each holds its polygon and picture):
    // moving thousands of items was a sixth of a frame. The sequence breaks every tie.
    struct Key {
        int sortingOrder;
        float depth;
        int sequence;
    };
    static thread_local std::vector<Key> keys;
    keys.clear();
    keys.reserve(items_.size());
    // A depth that is not a number (a broken transform) would break the sort's order: it sorts as 0.
    for (const RenderItem& it : items_)
        keys.push_back({it.sortingOrder, std::isfinite(it.depth) ? it.depth : 0.0f, it.sequence});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    for (const Key& k : keys) {
        const RenderItem& it = items_[static_cast<size_t>(k.sequence)];
        if (it.texture) painter.DrawImage(&it.texture->surface(), it.source, it.quad, it.color);
        else painter.FillPolygon(points_.data() + it.first, it.count, it.color);
    }
}

}  // namespace engine

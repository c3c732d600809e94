#pragma once
// One quarter tile of an island cell, drawn as a low slab whose outline follows the corner code:
// open sides step back from the sea, a lone corner is bevelled, an inside corner is notched.
// Template settings: "corner" (0 lt, 1 rt, 2 lb, 3 rb) and "code" (the 3-bit neighbour code).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

class IslandTileRenderer : public engine::Renderer {
public:
    int corner = 0;
    int code = 7;
    float height = 0.6f;

    // The slab's outline in the anchor's local xz plane (x, z in Vec2), in order around it.
    std::vector<engine::Vec2> Outline() const;
    // The same into `out` (at most MaxOutline points); the number of points.
    static constexpr size_t MaxOutline = 5;
    size_t Outline(engine::Vec2 (&out)[MaxOutline]) const;

    void Emit(engine::RenderQueue& queue, const engine::Camera& camera) override;
    void Deserialize(engine::FieldReader& reader) override;

    static constexpr float Inset = 0.2f;  // how far an open side steps back from the cell edge
    static constexpr float Bevel = 0.35f;

private:
    // The slab in the world, kept while neither its transforms nor its shape move (an island at
    // rest): only what the camera sees of it is worked out again each frame.
    struct Placed {
        bool valid = false;
        uint64_t stamp = 0;  // engine::Transform::lastChange() when placed
        int corner = 0, code = 0;
        float height = 0;
        size_t n = 0;
        engine::Vec3 top[MaxOutline], bottom[MaxOutline];
        engine::Vec3 sideNormal[MaxOutline], sideMid[MaxOutline];
        engine::Vec3 up, depthPoint;
    };
    const Placed& Place();
    Placed placed_;
};

#pragma once
// A flat-shaded box: island cells and tiles (a thin box), boss pieces, board cells, the sea (a
// very thin box under everything). Size in local units, scaled by the transform.
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class BoxRenderer : public Renderer {
public:
    Vec3 size = Vec3::One();
    Vec3 center;  // local offset of the box centre

    void Emit(RenderQueue& queue, const Camera& camera) override;
    void Deserialize(FieldReader& reader) override;

private:
    // The box in the world, kept while neither its transforms nor its size move (most boxes of a
    // stage stand still): what the camera sees of it is all that is worked out again each frame.
    struct Placed {
        bool valid = false;
        uint64_t stamp = 0;  // Transform::lastChange() when placed
        Vec3 size, center;
        Vec3 mid;
        Vec3 corner[8];
        Vec3 normal[6];
        Vec3 faceMid[6];
    };
    const Placed& Place();
    Placed placed_;
};

}  // namespace engine

#pragma once
// A flat-shaded box: island cells and tiles (a thin box), boss pieces, board cells, the sea (a
// very thin box under everything). Size in local units, scaled by the transform.
#include "engine/render/Renderer.h"

namespace engine {

class BoxRenderer : public Renderer {
public:
    Vec3 size = Vec3::One();
    Vec3 center;  // local offset of the box centre

    void Emit(RenderQueue& queue, const Camera& camera) override;
    void Deserialize(FieldReader& reader) override;
};

}  // namespace engine

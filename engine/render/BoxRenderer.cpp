#include "engine/render/BoxRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/FieldReader.h"

namespace engine {

QF_REGISTER_COMPONENT(BoxRenderer);

void BoxRenderer::Deserialize(FieldReader& r) {
    Renderer::Deserialize(r);
    r("size", size);
    r("center", center);
}

void BoxRenderer::Emit(RenderQueue& queue, const Camera& camera) {
    const Transform& t = transform();
    const Vec3 h = size * 0.5f;
    // The transform chain is affine: the centre and three edge vectors place all eight corners
    // (four walks up the chain instead of nine).
    const Vec3 mid = t.TransformPoint(center);
    const Vec3 ex = t.TransformPoint(center + Vec3{h.x, 0, 0}) - mid;
    const Vec3 ey = t.TransformPoint(center + Vec3{0, h.y, 0}) - mid;
    const Vec3 ez = t.TransformPoint(center + Vec3{0, 0, h.z}) - mid;
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] = mid + ((i & 1) ? ex : ex * -1.0f) + ((i & 2) ? ey : ey * -1.0f) + ((i & 4) ? ez : ez * -1.0f);
    const Quat turn = t.rotation();
    // Faces by corner index, wound consistently; normal from the transform.
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    static constexpr Vec3 kNormals[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    const Vec3 camPos = camera.transform().position();
    const Vec3 camFwd = camera.transform().forward();
    const float depth = camera.WorldToCameraPoint(mid).z;
    // One fallback for all: a local one would need destroying, and in the browser build every
    // call of a function with something to destroy goes out through a JS trampoline.
    static const Material fallback;
    const Material* m = material_ ? material_.get() : &fallback;
    for (int f = 0; f < 6; ++f) {
        const Vec3 n = turn * kNormals[f];
        const Vec3 faceMid = (corner[kFaces[f][0]] + corner[kFaces[f][2]]) * 0.5f;
        const float facing = camera.orthographic ? Vec3::Dot(n, camFwd) : Vec3::Dot(n, faceMid - camPos);
        if (facing >= 0) continue;  // faces away
        const Vec3 face[4] = {corner[kFaces[f][0]], corner[kFaces[f][1]], corner[kFaces[f][2]], corner[kFaces[f][3]]};
        queue.AddProjected(sortingOrder, depth, camera, face, 4, m->Shade(FaceLight(n)));
    }
}

}  // namespace engine

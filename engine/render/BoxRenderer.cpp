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

namespace {
// Faces by corner index, wound consistently; normal from the transform.
constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
constexpr Vec3 kNormals[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
}  // namespace

const BoxRenderer::Placed& BoxRenderer::Place() {
    const Transform& t = transform();
    Placed& p = placed_;
    if (p.valid && p.size == size && p.center == center && t.UnchangedSince(p.stamp)) return p;
    p.valid = true;
    p.stamp = Transform::lastChange();
    p.size = size;
    p.center = center;
    const Vec3 h = size * 0.5f;
    // The transform chain is affine: the centre and three edge vectors place all eight corners
    // (four walks up the chain instead of nine).
    p.mid = t.TransformPoint(center);
    const Vec3 ex = t.TransformPoint(center + Vec3{h.x, 0, 0}) - p.mid;
    const Vec3 ey = t.TransformPoint(center + Vec3{0, h.y, 0}) - p.mid;
    const Vec3 ez = t.TransformPoint(center + Vec3{0, 0, h.z}) - p.mid;
    for (int i = 0; i < 8; ++i)
        p.corner[i] = p.mid + ((i & 1) ? ex : ex * -1.0f) + ((i & 2) ? ey : ey * -1.0f) + ((i & 4) ? ez : ez * -1.0f);
    const Quat turn = t.rotation();
    for (int f = 0; f < 6; ++f) {
        p.normal[f] = turn * kNormals[f];
        p.faceMid[f] = (p.corner[kFaces[f][0]] + p.corner[kFaces[f][2]]) * 0.5f;
    }
    return p;
}

void BoxRenderer::Emit(RenderQueue& queue, const Camera& camera) {
    const Placed& p = Place();
    const Vec3 camPos = camera.transform().position();
    const Vec3 camFwd = camera.transform().forward();
    const float depth = camera.WorldToCameraPoint(p.mid).z;
    // One fallback for all: a local one would need destroying, and in the browser build every
    // call of a function with something to destroy goes out through a JS trampoline.
    static const Material fallback;
    const Material* m = material_ ? material_.get() : &fallback;
    for (int f = 0; f < 6; ++f) {
        const Vec3 n = p.normal[f];
        const float facing = camera.orthographic ? Vec3::Dot(n, camFwd) : Vec3::Dot(n, p.faceMid[f] - camPos);
        if (facing >= 0) continue;  // faces away
        const Vec3 face[4] = {p.corner[kFaces[f][0]], p.corner[kFaces[f][1]], p.corner[kFaces[f][2]], p.corner[kFaces[f][3]]};
        queue.AddProjected(sortingOrder, depth, camera, face, 4, m->Shade(FaceLight(n)));
    }
}

}  // namespace engine

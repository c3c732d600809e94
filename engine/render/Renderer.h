#pragma once
// The base of world renderers (boxes, tiles, billboards, health bars, particles). A renderer
// draws with a shared material: every renderer given the same material changes with it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;

// The list tag (Component::listTag) by which the render system finds renderers; cameras carry
// kCameraListTag (engine/render/Camera.h).
inline constexpr uint8_t kRendererListTag = 1;

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); ownsCopy_ = false; }
    // This renderer's own copy of its material, made on first use, so a change stays local.
    Material& material();

    int sortingOrder = 0;  // lower draws first whatever the depth (the sea under everything)

    // Adds this renderer's shapes as seen by `camera`.
    virtual void Emit(RenderQueue& queue, const Camera& camera) = 0;

    // "material": a .mat path (shared with every renderer naming it) or "color": its own.
    void Deserialize(FieldReader& reader) override;

protected:
    Renderer() { setListTag(kRendererListTag); }
    // The colour to draw with when there is no material.
    Color BaseColor() const { return material_ ? material_->color : Color::White(); }
    std::shared_ptr<Material> material_;
    bool ownsCopy_ = false;
};

// Projects a convex world polygon through the camera, clipped at the near plane; empty when none
// of it is in front.
std::vector<Vec2> ProjectPolygon(const Camera& camera, const std::vector<Vec3>& world);
// The same, appended to `out`; the number of points added (0 when none of it is in front).
size_t ProjectPolygonInto(const Camera& camera, const Vec3* world, size_t n, std::vector<Vec2>& out);

// A light factor for a face with world normal `n`: the game's fixed sun from above-front.
float FaceLight(Vec3 n);

}  // namespace engine

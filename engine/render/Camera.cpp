/*
 * Converts points between world, camera and screen space, and picks the main camera. Both
 * directions share one focal length from FocalPixels: going to the screen undoes the camera's
 * position and rotation, then scales about the picture's centre with y flipped, and coming back
 * reverses those steps. Between BeginPass and EndPass the way to the screen reads a stored view,
 * so moving the camera then does not affect it, while ScreenToWorldPoint and the ray methods read
 * the current transform.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

QF_REGISTER_COMPONENT(Camera);

// Cameras that draw into a texture are passed over in both loops; among equals, the order from
// CollectCameras decides.
Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    RenderSystem* rs = World::Current().GetSystem<RenderSystem>();
    std::vector<Camera*> cams = rs ? rs->CollectCameras(World::Current()) : std::vector<Camera*>{};
    for (Camera* c : cams)
        if (c->gameObject().CompareTag("MainCamera") && !c->targetTexture) return c;
    for (Camera* c : cams)
        if (!c->targetTexture) return c;
    return nullptr;
}

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    if (World::HasCurrent())
        if (RenderSystem* rs = World::Current().GetSystem<RenderSystem>()) return rs->screenWidth();
    return 540;
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    if (World::HasCurrent())
        if (RenderSystem* rs = World::Current().GetSystem<RenderSystem>()) return rs->screenHeight();
    return 960;
}

Vec2 Camera::pictureSize() const {
    if (pass_) return {pass_->cx * 2, pass_->cy * 2};
    return {static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}

float Camera::FocalPixels() const {
    const float halfH = pixelHeight() * 0.5f;
    if (orthographic) return halfH / std::max(1e-4f, orthographicSize);
    // The clamp keeps the tangent positive and finite. At height 960 a 60 degree view gives 480 /
    // tan(30°), about 831 pixels; an orthographicSize of 5 gives 96.
    const float fov = std::clamp(fieldOfView, 0.1f, 179.0f);
    return halfH / std::tan(fov * 0.5f * kDeg2Rad);
}

void Camera::Deserialize(FieldReader& r) {
    r("fieldOfView", fieldOfView);
    r("orthographic", orthographic);
    r("orthographicSize", orthographicSize);
    r("nearClipPlane", nearClipPlane);
    r("farClipPlane", farClipPlane);
    r("backgroundColor", backgroundColor);
    r("clearColor", clearColor);
    r("depth", depth);
    r("cullingMask", cullingMask);
    Vec2 rt;
    if (r("renderTexture", rt)) {
        // NaN would pass through clamp and infinity or NaN cannot be cast to int, so both become
        // 1; 5000 becomes 4096.
        const auto side = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 1.0f, 4096.0f)) : 1; };
        targetTexture = Texture::CreateRenderTexture(side(rt.x), side(rt.y));
    }
}

void Camera::BeginPass() const {
    const Transform& t = const_cast<Camera*>(this)->transform();
    pass_ = View{t.position(), t.rotation().Inverse(), FocalPixels(), pixelWidth() * 0.5f, pixelHeight() * 0.5f};
}

Vec3 Camera::WorldToCameraPoint(Vec3 world) const noexcept {
    if (pass_) return pass_->inverseRotation * (world - pass_->position);
    const Transform& t = const_cast<Camera*>(this)->transform();
    return t.rotation().Inverse() * (world - t.position());
}

Vec3 Camera::CameraToScreenPoint(Vec3 c) const noexcept {
    const float f = pass_ ? pass_->focal : FocalPixels();
    const float cx = pass_ ? pass_->cx : pixelWidth() * 0.5f, cy = pass_ ? pass_->cy : pixelHeight() * 0.5f;
    if (orthographic) return {cx + c.x * f, cy - c.y * f, c.z};
    // Avoids dividing by zero at the camera's own plane. The returned z stays unaltered, so a
    // caller can still tell points behind the camera, whose x and y come out mirrored.
    const float z = std::fabs(c.z) < 1e-6f ? 1e-6f : c.z;
    return {cx + c.x / z * f, cy - c.y / z * f, c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const float f = FocalPixels();
    const float cx = pixelWidth() * 0.5f, cy = pixelHeight() * 0.5f;
    Vec3 cam;
    if (orthographic) {
        cam = {(s.x - cx) / f, (cy - s.y) / f, s.z};
    } else {
        cam = {(s.x - cx) / f * s.z, (cy - s.y) / f * s.z, s.z};
    }
    const Transform& t = const_cast<Camera*>(this)->transform();
    return t.position() + t.rotation() * cam;
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    // Two points one unit apart in depth give the direction in both projections; orthographic rays
    // come out parallel.
    const Vec3 a = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    const Vec3 b = ScreenToWorldPoint({s.x, s.y, nearClipPlane + 1});
    return {a, (b - a).Normalized()};
}

std::optional<Vec3> Camera::ScreenPointToPlane(Vec2 s, float planeY) const {
    const Ray r = ScreenPointToRay(s);
    // A nearly level ray has no usable crossing. Otherwise, from height 10 with direction y -0.5,
    // plane 0 is met at t = 20; a negative t lies behind the ray's start.
    if (std::fabs(r.direction.y) < 1e-6f) return std::nullopt;
    const float t = (planeY - r.origin.y) / r.direction.y;
    if (t < 0) return std::nullopt;
    return r.origin + r.direction * t;
}

}  // namespace engine

#pragma once
// A camera: perspective (vertical field of view) or orthographic (half height in world units),
// looking along its transform's forward (+z). Screen points are pixels of its target, origin
// top-left, y down, the same convention as pointer positions. A camera with a target texture
// draws into that texture (shown by a UI raw image) instead of the screen.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Geometry.h"  // Ray
#include "engine/render/Texture.h"

namespace engine {

// The list tag (Component::listTag) by which the render system finds cameras.
inline constexpr uint8_t kCameraListTag = 2;

class Camera : public Component {
public:
    Camera() { setListTag(kCameraListTag); }

    float fieldOfView = 60;       // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5;   // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::RGBA8(49, 77, 121);
    bool clearColor = true;       // false: draw over what is there (overlay cameras)
    float depth = 0;              // lower draws first
    int cullingMask = -1;         // layers drawn (bit per layer)
    std::shared_ptr<Texture> targetTexture;

    // The camera tagged "MainCamera" (else the first enabled one), or nullptr.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    // Both, in pixels; read from the pass while one is open (no look-up of the screen).
    Vec2 pictureSize() const;
    float aspect() const { return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f; }

    // World point to camera space (x right, y up, z forward).
    Vec3 WorldToCameraPoint(Vec3 world) const noexcept;
    // Camera-space point to screen pixels; z keeps the camera-space depth.
    Vec3 CameraToScreenPoint(Vec3 cam) const noexcept;
    // (x, y) in pixels, z = distance in front of the camera (negative: behind).
    Vec3 WorldToScreenPoint(Vec3 world) const { return CameraToScreenPoint(WorldToCameraPoint(world)); }
    // The world point at screen (x, y) and `z` units in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the near plane through the screen point; direction normalised.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Where the ray from the screen point meets the horizontal plane y = planeY, if it does.
    std::optional<Vec3> ScreenPointToPlane(Vec2 screen, float planeY) const;

    void Deserialize(FieldReader& reader) override;

    // While a render pass draws with this camera nothing moves: its view (place, turn, focal
    // length, screen centre) is worked out once at Begin and every projection reads it, instead
    // of walking the transform chain and the screen size for every point.
    void BeginPass() const;
    void EndPass() const { pass_.reset(); }

private:
    float FocalPixels() const;  // pixels per unit at depth 1 (perspective) or per world unit (ortho)
    struct View {
        Vec3 position;
        Quat inverseRotation;
        float focal, cx, cy;
    };
    mutable std::optional<View> pass_;
};

}  // namespace engine

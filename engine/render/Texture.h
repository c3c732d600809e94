#pragma once
// A picture in the resource store ("Textures/...", ".png"), or a render texture a camera draws
// into. Shared: every image showing it sees the same pixels.
#include <memory>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/render/Surface.h"

namespace engine {

class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Surface pixels) : surface_(std::move(pixels)) {}

    int width() const { return surface_.width(); }
    int height() const { return surface_.height(); }
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    // A render texture: a camera with this as its target draws into it every frame.
    static std::shared_ptr<Texture> CreateRenderTexture(int width, int height);
    bool isRenderTexture() const { return renderTarget_; }

    // Registers the picture loader with the resource store (idempotent).
    static void RegisterLoader();

private:
    Surface surface_;
    bool renderTarget_ = false;
};

}  // namespace engine

#pragma once
// Draws a GpuFrame with an SDL renderer (SDL_RenderGeometry: OpenGL, OpenGL ES and WebGL in the
// window and the browser, SDL's software renderer in tests). Pictures become textures once and
// stay while frames use them; a picture whose pixels changed (a glyph page that grew, a camera's
// render texture) is uploaded again; a texture no frame used for a few seconds is let go.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/GpuFrame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlGeometry {
public:
    explicit SdlGeometry(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlGeometry();
    SdlGeometry(const SdlGeometry&) = delete;
    SdlGeometry& operator=(const SdlGeometry&) = delete;

    // Draws the batches over what the renderer holds, frame pixels scaled by (sx, sy) to the
    // renderer's output. Does not present.
    void Draw(const GpuFrame& frame, float sx, float sy);

    size_t textureCount() const { return cache_.size(); }
    uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* TextureFor(const GpuTexture& t);
    void Evict();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> cache_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<uint8_t> grey_;
    uint64_t frames_ = 0;
    uint64_t uploads_ = 0;
    bool reported_ = false;
};

}  // namespace engine

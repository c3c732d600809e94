/*
 * Draws a GpuFrame through an SDL renderer, keeping one texture per picture between frames. Each
 * Draw advances the frame counter, scales the vertices into a reused buffer, resolves the frame's
 * pictures to cached textures and then issues the batches in order, changing the clip rectangle
 * only where it differs. The counter stamps each cached texture on use, and a periodic sweep
 * destroys those left idle. The headless path runs the same Draw on a software renderer and copies
 * the surface out as packed rows.
 */
#include "engine/platform/sdl/SdlGeometry.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Frames a texture may go unused before it is let go (a few seconds at 60 a second).
constexpr uint64_t kKeepUnused = 300;
}  // namespace

// Must run while the renderer still exists: SDL frees a renderer's textures along with it, so
// destroying them afterwards would touch dead handles.
SdlGeometry::~SdlGeometry() {
    for (auto& [key, e] : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Returns the cached texture, creating it or uploading its pixels only when needed. Null means an
// empty picture or a failed creation, and Draw skips the batches that use it. The cache keeps
// ownership of the result.
SDL_Texture* SdlGeometry::TextureFor(const GpuTexture& t) {
    if (!t.pixels.data || t.pixels.width <= 0 || t.pixels.height <= 0) return nullptr;
    // Keys are picture ids (never reused); the low bit tells the grey copy apart.
    const uint64_t key = (t.key << 1) | (t.greyscale ? 1u : 0u);
    Entry& e = cache_[key];
    e.lastUsed = frames_;
    // A texture's size is fixed at creation, so a picture that changed size needs a new one.
    if (e.texture && (e.width != t.pixels.width || e.height != t.pixels.height)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.pixels.width,
                                      t.pixels.height);
        if (!e.texture) {
            Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
            // Dropping the entry makes the next frame try again; `e` dangles from here on.
            cache_.erase(key);
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        // The software painter samples the nearest pixel; so does the GPU, or the two would differ.
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
        e.width = t.pixels.width;
        e.height = t.pixels.height;
        // Unsigned wrap-around is harmless here: the result still differs from t.version.
        e.version = t.version + 1;  // forces the first upload
    }
    if (e.version != t.version) {
        const uint8_t* data = t.pixels.data;
        int pitch = t.pixels.pitch;
        if (t.greyscale) {
            // The painter's grey: luminance of each pixel, alpha kept.
            grey_.resize(static_cast<size_t>(t.pixels.width) * t.pixels.height * 4);
            for (int y = 0; y < t.pixels.height; ++y) {
                const uint8_t* s = t.pixels.data + static_cast<size_t>(y) * t.pixels.pitch;
                uint8_t* d = grey_.data() + static_cast<size_t>(y) * t.pixels.width * 4;
                for (int x = 0; x < t.pixels.width; ++x, s += 4, d += 4) {
                    // The weights add up to 256, so the shift keeps white at 255; pure red gives
                    // 255 * 77 >> 8 = 76.
                    const uint8_t l = static_cast<uint8_t>((s[0] * 77 + s[1] * 150 + s[2] * 29) >> 8);
                    d[0] = d[1] = d[2] = l;
                    d[3] = s[3];
                }
            }
            // The scratch buffer can serve the next grey picture too, since SDL_UpdateTexture
            // copies the pixels. Its rows are packed, hence the new pitch.
            data = grey_.data();
            pitch = t.pixels.width * 4;
        }
        SDL_UpdateTexture(e.texture, nullptr, data, pitch);
        e.version = t.version;
        ++uploads_;
    }
    return e.texture;
}

// Draw calls this every 60th frame, so a texture outlives the limit a little: one last used in
// frame 1 is 299 frames old at frame 300 and stays, then goes at frame 360.
void SdlGeometry::Evict() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frames_ - it->second.lastUsed > kKeepUnused) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlGeometry::Draw(const GpuFrame& frame, float sx, float sy) {
    ++frames_;
    vertices_.resize(frame.vertices.size());
    for (size_t i = 0; i < frame.vertices.size(); ++i) {
        const GpuVertex& v = frame.vertices[i];
        SDL_Vertex& o = vertices_[i];
        o.position = {v.x * sx, v.y * sy};
        o.color = {v.r, v.g, v.b, v.a};
        // SDL refuses a whole draw over one coordinate outside the picture.
        o.tex_coord = {std::clamp(v.u, 0.0f, 1.0f), std::clamp(v.v, 0.0f, 1.0f)};
    }
    std::vector<SDL_Texture*> textures(frame.textures.size(), nullptr);
    // Resolved before any batch so that batches can index this list directly; every picture in the
    // frame counts as used, even if no batch draws it.
    for (size_t i = 0; i < frame.textures.size(); ++i) textures[i] = TextureFor(frame.textures[i]);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bool clipped = false;
    SDL_Rect clip{};
    for (const GpuBatch& b : frame.batches) {
        if (b.indexCount <= 0) continue;
        SDL_Texture* tex = nullptr;
        if (b.texture >= 0) {
            tex = b.texture < static_cast<int>(textures.size()) ? textures[b.texture] : nullptr;
            if (!tex) continue;  // a picture that could not be made draws nothing, as an empty one
        }
        if (b.clipped) {
            // The casts drop fractions: clipX 3 at a scale of 1.5 becomes 4.
            const SDL_Rect want{static_cast<int>(b.clipX * sx), static_cast<int>(b.clipY * sy),
                                static_cast<int>(b.clipW * sx), static_cast<int>(b.clipH * sy)};
            if (!clipped || std::memcmp(&want, &clip, sizeof clip) != 0) {
                SDL_RenderSetClipRect(renderer_, &want);
                clip = want;
                clipped = true;
            }
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        // Only the batch's own vertices: SDL checks every vertex it is given on every draw.
        if (SDL_RenderGeometry(renderer_, tex, vertices_.data() + b.firstVertex, b.vertexCount,
                               frame.indices.data() + b.firstIndex, b.indexCount) != 0 &&
            !reported_) {
            // Logged once per SdlGeometry, as a failing draw would likely repeat every frame.
            Log::Error(std::string("cannot draw triangles: ") + SDL_GetError());
            reported_ = true;
        }
    }
    // Leaves the renderer unclipped, which is the state the next Draw assumes when it starts with
    // `clipped` false.
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    if (frames_ % 60 == 0) Evict();
}

std::vector<uint8_t> RasteriseWithSdlSoftware(const GpuFrame& frame) {
    std::vector<uint8_t> out;
    if (frame.width <= 0 || frame.height <= 0) return out;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner scope destroys the geometry, and with it the textures, before the renderer
            // goes.
            SdlGeometry geometry(renderer);
            geometry.Draw(frame, 1, 1);
            // SDL may queue draw commands; flushing makes them reach the surface before its pixels
            // are read.
            SDL_RenderFlush(renderer);
        }
        out.resize(static_cast<size_t>(frame.width) * frame.height * 4);
        SDL_LockSurface(surface);
        // Copied row by row because the surface's pitch may exceed width * 4.
        for (int y = 0; y < frame.height; ++y)
            std::memcpy(out.data() + static_cast<size_t>(y) * frame.width * 4,
                        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        static_cast<size_t>(frame.width) * 4);
        SDL_UnlockSurface(surface);
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine

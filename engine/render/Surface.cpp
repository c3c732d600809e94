/*
 * Sizes and clears the pixel array, and carries pictures between it and files through SDL. Resize
 * and Clear raise the version, so a copy held elsewhere can tell that it is old; Resize also gives
 * a new id. Reading builds a fresh surface through Resize, and writing lends the pixels to SDL
 * without changing them.
 */
#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

void Surface::Resize(int width, int height, Rgba8 fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // One counter for all surfaces, raised before use, so 0 is left for a surface that was never
    // sized.
    static uint64_t nextId = 0;
    id_ = ++nextId;
    ++version_;
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Surface::Clear(Rgba8 c) {
    // Cleared every frame: doubling block copies stay fast in an unoptimised build, where a
    // pixel-by-pixel fill was a fifth of a headless frame.
    if (pixels_.empty()) return;
    ++version_;
    pixels_[0] = c;
    // The filled part doubles each round and the last copy takes the rest: 10 pixels are filled by
    // copies of 1, 2, 4 and 2.
    for (size_t done = 1; done < pixels_.size();) {
        const size_t n = std::min(done, pixels_.size() - done);
        std::memcpy(pixels_.data() + done, pixels_.data(), n * sizeof(Rgba8));
        done += n;
    }
}

bool Surface::WritePng(const std::filesystem::path& file) const {
    if (empty()) {
        Log::Error("no frame to write to " + file.string());
        return false;
    }
    // SDL borrows the pixels here, so freeing s later leaves pixels_ alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("cannot write ") + file.string() + ": " + SDL_GetError());
        return false;
    }
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    const int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error(std::string("cannot write ") + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Surface Surface::ReadImage(const std::filesystem::path& file) {
    Surface out;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::Error(std::string("cannot read the picture ") + file.string() + ": " + IMG_GetError());
        return out;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(std::string("cannot convert the picture ") + file.string() + ": " + SDL_GetError());
        return out;
    }
    out.Resize(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Row by row, since SDL may pad its rows (pitch) while ours are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine

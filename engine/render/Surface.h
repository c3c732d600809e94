#pragma once
// An RGBA8 picture in memory (bytes R, G, B, A per pixel, rows packed). The one drawing target of
// the engine: the window presents one, headless runs write one as PNG, cameras draw into one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

inline Rgba8 ToRgba8(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    IntRect Intersect(const IntRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Rgba8 fill = {}) { Resize(width, height, fill); }

    void Resize(int width, int height, Rgba8 fill = {});
    void Clear(Rgba8 c);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    IntRect bounds() const { return {0, 0, width_, height_}; }

    Rgba8* row(int y) {
        ++version_;
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }
    const Rgba8* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    Rgba8 at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, Rgba8 c) {
        ++version_;
        pixels_[static_cast<size_t>(y) * width_ + x] = c;
    }
    const std::vector<Rgba8>& pixels() const { return pixels_; }

    // Changes whenever the surface is sized anew (a loaded picture, a resized frame), so a
    // picture is told from another that later took its address.
    uint64_t id() const { return id_; }
    // Changes whenever the pixels may have (every write access): a GPU copy of the picture is
    // uploaded again when it differs.
    uint64_t version() const { return version_; }
    PixelView view() const {
        return {reinterpret_cast<const uint8_t*>(pixels_.data()), width_, height_, width_ * 4};
    }

    // PNG through SDL_image; false (and a log line) on failure.
    bool WritePng(const std::filesystem::path& file) const;
    // Reads PNG/JPG/BMP into RGBA8; an empty surface (and a log line) on failure.
    static Surface ReadImage(const std::filesystem::path& file);

private:
    int width_ = 0, height_ = 0;
    uint64_t id_ = 0;
    uint64_t version_ = 0;
    std::vector<Rgba8> pixels_;
};

// Source-over blending of `src` with coverage `alpha` (0..255) onto `dst`.
inline void BlendPixel(Rgba8& dst, Rgba8 src, int alpha) {
    const int a = src.a * alpha / 255;
    if (a <= 0) return;
    if (a >= 255) { dst = {src.r, src.g, src.b, 255}; return; }
    const int ia = 255 - a;
    dst.r = static_cast<uint8_t>((src.r * a + dst.r * ia) / 255);
    dst.g = static_cast<uint8_t>((src.g * a + dst.g * ia) / 255);
    dst.b = static_cast<uint8_t>((src.b * a + dst.b * ia) / 255);
    dst.a = static_cast<uint8_t>(a + dst.a * ia / 255);
}

}  // namespace engine

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

void DrawList::AddPolygon(const IntRect& clip, const Vec2* pts, size_t n, Color c) {
    DrawCommand cmd;
    cmd.op = DrawCommand::Op::Polygon;
    cmd.clip = clip;
    cmd.color = c;
    cmd.first = static_cast<uint32_t>(points_.size());
    cmd.count = static_cast<uint32_t>(n);
    points_.insert(points_.end(), pts, pts + n);
    commands_.push_back(cmd);
}

void DrawList::Replay(Painter& painter) const {
    for (const DrawCommand& c : commands_) {
        painter.SetClip(c.clip);
        switch (c.op) {
            case DrawCommand::Op::Clear: painter.Clear(c.color); break;
            case DrawCommand::Op::FillRect: painter.FillRect(c.rect, c.color); break;
            case DrawCommand::Op::Polygon:
                painter.FillPolygon(points_.data() + c.first, c.count, c.color);
                break;
            case DrawCommand::Op::Image:
                painter.DrawImage(c.picture, c.source, c.rect, c.color, c.greyscale, c.fill);
                break;
            case DrawCommand::Op::Line:
                painter.DrawLine({c.rect.x, c.rect.y}, {c.rect.width, c.rect.height}, c.color);
                break;
        }
    }
    painter.SetClip(painter.target().bounds());
}

namespace {

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e7f && std::fabs(p.y) < 1e7f; }


uint8_t Luma(const Rgba8& c) { return static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8); }

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Builds the frame's batches: a new batch whenever the picture or the clip changes. Its steps are
// noexcept (only running out of memory could throw there): called from a frame that has things
// to destroy, a step that might throw goes through a JS trampoline per call in the browser build,
// thousands of times a frame.
class Tessellator {
public:
    Tessellator(GpuFrame& out) : out_(out) {}

    void Begin(int texture, const IntRect& clip) noexcept {
        const bool clipped = !(clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= out_.width && clip.y + clip.h >= out_.height);
        if (!out_.batches.empty()) {
            GpuBatch& b = out_.batches.back();
            if (b.texture == texture && b.clipped == clipped &&
                (!clipped || (b.clipX == clip.x && b.clipY == clip.y && b.clipW == clip.w && b.clipH == clip.h)))
                return;
        }
        GpuBatch b;
        b.texture = texture;
        b.clipped = clipped;
        if (clipped) {
            b.clipX = clip.x;
            b.clipY = clip.y;
            b.clipW = clip.w;
            b.clipH = clip.h;
        }
        b.firstIndex = static_cast<int>(out_.indices.size());
        b.firstVertex = static_cast<int>(out_.vertices.size());
        out_.batches.push_back(b);
    }
    int Vertex(float x, float y, Rgba8 c, float u = 0, float v = 0) noexcept {
        out_.vertices.push_back({x, y, c.r, c.g, c.b, c.a, u, v});
        ++out_.batches.back().vertexCount;
        return static_cast<int>(out_.vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) noexcept {
        GpuBatch& batch = out_.batches.back();
        out_.indices.push_back(a - batch.firstVertex);
        out_.indices.push_back(b - batch.firstVertex);
        out_.indices.push_back(c - batch.firstVertex);
        batch.indexCount += 3;
    }
    // Corners clockwise from the top-left.
    void Quad(int a, int b, int c, int d) noexcept {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    int Texture(const Surface& s, bool grey) noexcept {
        const uint64_t key = (s.id() << 1) | (grey ? 1u : 0u);
        // A text is a run of glyphs from one page: most look-ups ask for the last one again.
        if (lastIndex_ >= 0 && key == lastKey_) return lastIndex_;
        auto [it, fresh] = textures_.try_emplace(key, static_cast<int>(out_.textures.size()));
        if (fresh) out_.textures.push_back({s.id(), s.version(), s.view(), grey});
        lastKey_ = key;
        lastIndex_ = it->second;
        return it->second;
    }

    void Rectangle(const IntRect& clip, const Rect& r, Color color) noexcept {
        const IntRect p = Painter::ToPixels(r);
        if (p.empty()) return;
        Begin(-1, clip);
        const Rgba8 c = ToRgba8(color);
        const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
        const float x1 = static_cast<float>(p.x + p.w), y1 = static_cast<float>(p.y + p.h);
        Quad(Vertex(x0, y0, c), Vertex(x1, y0, c), Vertex(x1, y1, c), Vertex(x0, y1, c));
    }

    void Polygon(const IntRect& clip, const Vec2* pts, size_t n, Color color) noexcept {
        if (n < 3 || color.a <= 0) return;
        for (size_t i = 0; i < n; ++i)
            if (!Finite(pts[i])) return;
        Begin(-1, clip);
        const Rgba8 c = ToRgba8(color);
        const int base = static_cast<int>(out_.vertices.size());
        for (size_t i = 0; i < n; ++i) Vertex(pts[i].x, pts[i].y, c);
        float area = 0;
        bool pos = false, neg = false;
        for (size_t i = 0; i < n; ++i) {
            const float k = Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
            pos |= k > 0;
            neg |= k < 0;
            area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
        }
        if (!(pos && neg)) {  // convex (the faces of boxes, billboards, particles): a fan
            for (size_t i = 1; i + 1 < n; ++i) Triangle(base, base + static_cast<int>(i), base + static_cast<int>(i + 1));
            return;
        }
        // Ear clipping: cut off a convex corner with no other corner inside, until a triangle is left.
        const float sign = area > 0 ? 1.0f : -1.0f;
        std::vector<int> ring(n);
        for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(i);
        while (ring.size() > 3) {
            bool cut = false;
            for (size_t i = 0; i < ring.size() && !cut; ++i) {
                const int a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c2 = ring[(i + 1) % ring.size()];
                if (Cross(pts[a], pts[b], pts[c2]) * sign <= 0) continue;
                bool inside = false;
                for (int j : ring) {
                    if (j == a || j == b || j == c2) continue;
                    const Vec2 p = pts[j];
                    if (Cross(pts[a], pts[b], p) * sign >= 0 && Cross(pts[b], pts[c2], p) * sign >= 0 &&
                        Cross(pts[c2], pts[a], p) * sign >= 0) {
                        inside = true;
                        break;
                    }
                }
                if (inside) continue;
                Triangle(base + a, base + b, base + c2);
                ring.erase(ring.begin() + static_cast<long>(i));
                cut = true;
            }
            if (!cut) break;  // not simple after all: what is left goes as a fan
        }
        for (size_t i = 1; i + 1 < ring.size(); ++i) Triangle(base + ring[0], base + ring[i], base + ring[i + 1]);
    }

    void Line(const IntRect& clip, Vec2 a, Vec2 b, Color color) noexcept {
        if (!Finite(a) || !Finite(b)) return;
        // The painter steps one pixel along the longer axis at a time and lights one pixel
        // across: a band one pixel thick across the longer axis, half a pixel past each end.
        a = {std::floor(a.x) + 0.5f, std::floor(a.y) + 0.5f};
        b = {std::floor(b.x) + 0.5f, std::floor(b.y) + 0.5f};
        Vec2 d{b.x - a.x, b.y - a.y};
        const bool wide = std::fabs(d.x) >= std::fabs(d.y);
        const float major = std::max(std::fabs(d.x), std::fabs(d.y));
        const Vec2 n = wide ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
        const Vec2 e = major < 1e-4f ? Vec2{0.5f, 0} : Vec2{d.x / major * 0.5f, d.y / major * 0.5f};
        a = {a.x - e.x, a.y - e.y};
        b = {b.x + e.x, b.y + e.y};
        Begin(-1, clip);
        const Rgba8 c = ToRgba8(color);
        Quad(Vertex(a.x + n.x, a.y + n.y, c), Vertex(b.x + n.x, b.y + n.y, c), Vertex(b.x - n.x, b.y - n.y, c),
             Vertex(a.x - n.x, a.y - n.y, c));
    }

    void Image(const DrawCommand& cmd) noexcept {
        const Surface* source = cmd.picture;
        Color tint = cmd.color;
        const Rect& dstIn = cmd.rect;
        const FillMask& fill = cmd.fill;
        ImagePlacement at;
        if (!PlaceImage(source, cmd.source, dstIn, tint, fill, at)) return;
        source = at.source;
        const Rect src = at.src;
        const Rect dst = at.dst;
        const float amount = at.amount;
        const bool radial = fill.method == FillMask::Method::Radial360 && amount < 1;
        if (!source && !radial && !cmd.greyscale) {
            Rectangle(cmd.clip, dst, tint);
            return;
        }
        Rgba8 c = ToRgba8(tint);
        // Grey is taken of the tinted colour; on the GPU the picture's grey times the tint's grey
        // (the same for the usual white tint or a white picture).
        if (cmd.greyscale) {
            const uint8_t l = Luma(c);
            c = {l, l, l, c.a};
        }
        const int texture = source ? Texture(*source, cmd.greyscale) : -1;
        const float tw = source ? static_cast<float>(source->width()) : 1, th = source ? static_cast<float>(source->height()) : 1;
        // Where a point of the destination samples the picture (the painter's mapping).
        auto uv = [&](float x, float y, float& u, float& v) {
            u = source ? (src.x + (x - dst.x) * (src.width / dst.width)) / tw : 0;
            v = source ? (src.y + (y - dst.y) * (src.height / dst.height)) / th : 0;
        };
        Begin(texture, cmd.clip);
        if (!radial) {
            const IntRect p = Painter::ToPixels(dst);
            if (p.empty()) return;
            const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
            const float x1 = static_cast<float>(p.x + p.w), y1 = static_cast<float>(p.y + p.h);
            float u0, v0, u1, v1;
            uv(x0, y0, u0, v0);
            uv(x1, y1, u1, v1);
            Quad(Vertex(x0, y0, c, u0, v0), Vertex(x1, y0, c, u1, v0), Vertex(x1, y1, c, u1, v1), Vertex(x0, y1, c, u0, v1));
            return;
        }
        // A radial fill: a fan from the centre along the rectangle's edge, from the origin's
        // direction through the filled share, in the rectangle's own units (y up).
        static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        const float a0 = kStart[std::clamp(fill.origin, 0, 3)];
        const float dir = fill.clockwise ? -1.0f : 1.0f;
        const float sweep = amount * 2 * kPi;
        auto edge = [&](float ang) {
            const float cx = std::cos(ang), cy = std::sin(ang);
            const float t = 0.5f / std::max(std::fabs(cx), std::fabs(cy));
            const float ux = 0.5f + cx * t, uy = 0.5f + cy * t;
            const float x = dstIn.x + ux * dstIn.width, y = dstIn.y + (1 - uy) * dstIn.height;
            float u, v;
            uv(x, y, u, v);
            return Vertex(x, y, c, u, v);
        };
        float cu, cv;
        const float cx = dstIn.x + dstIn.width * 0.5f, cy = dstIn.y + dstIn.height * 0.5f;
        uv(cx, cy, cu, cv);
        const int centre = Vertex(cx, cy, c, cu, cv);
        // Corners lie at odd multiples of 45°: stop at each one crossed so the fan follows the edge.
        int prev = edge(a0);
        float done = 0;
        while (done < sweep) {
            const float ang = a0 + dir * done;
            // The next corner in the fill direction.
            const float q = (ang - kPi / 4) / (kPi / 2);
            float next = dir > 0 ? (std::floor(q + 1e-4f) + 1) : (std::ceil(q - 1e-4f) - 1);
            next = kPi / 4 + next * (kPi / 2);
            const float step = std::min(sweep - done, std::fabs(next - ang));
            done += std::max(step, 1e-4f);
            const int cur = edge(a0 + dir * std::min(done, sweep));
            Triangle(centre, prev, cur);
            prev = cur;
        }
    }

private:
    GpuFrame& out_;
    std::unordered_map<uint64_t, int> textures_;
    uint64_t lastKey_ = 0;
    int lastIndex_ = -1;
};

}  // namespace

void DrawList::Tessellate(GpuFrame& out) const {
    out.Clear(width_, height_);
    Tessellator t(out);
    const IntRect whole{0, 0, width_, height_};
    for (const DrawCommand& c : commands_) {
        const IntRect clip = c.clip.Intersect(whole);
        if (clip.empty() && c.op != DrawCommand::Op::Clear) continue;
        switch (c.op) {
            case DrawCommand::Op::Clear: {
                // A clear sets pixels outright; what shows of them is their colour, opaque.
                Color opaque = c.color;
                opaque.a = 1;
                t.Rectangle(whole, {0, 0, static_cast<float>(width_), static_cast<float>(height_)}, opaque);
                break;
            }
            case DrawCommand::Op::FillRect:
                if (c.color.a > 0) t.Rectangle(clip, c.rect, c.color);
                break;
            case DrawCommand::Op::Polygon: t.Polygon(clip, points_.data() + c.first, c.count, c.color); break;
            case DrawCommand::Op::Image: {
                DrawCommand clipped = c;
                clipped.clip = clip;
                t.Image(clipped);
                break;
            }
            case DrawCommand::Op::Line: t.Line(clip, {c.rect.x, c.rect.y}, {c.rect.width, c.rect.height}, c.color); break;
        }
    }
}

}  // namespace engine

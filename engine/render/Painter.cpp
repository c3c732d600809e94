/*
 * Draws rectangles, polygons, lines and pictures onto a surface, or hands them on instead of
 * painting. Each drawing operation asks in a fixed order: an open fingerprint takes the arguments
 * first and may end the call there, then an open recording takes the command, and otherwise pixels
 * are written. Commands are recorded with the arguments as they came, before rounding, cropping or
 * rejection, because the list's readers do that work themselves. The pixel loops index rows
 * directly and rely on clip_ lying inside the target, which the constructor, SetClip and PushClip
 * maintain.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/DrawFingerprint.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
// Coordinates far off screen (or not numbers at all, from a broken transform) become harmless.
int SafeRound(float v) {
    if (!std::isfinite(v)) return 0;
    // The clamp comes before the cast so that the result fits an int, and so does the difference
    // of two such results in ToPixels.
    return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f)));
}
}  // namespace

template <class... T>
bool Painter::Print(int op, const T&... args) const {
    DrawFingerprint* f = DrawFingerprint::Active();
    if (!f) return false;
    // The target and the clip go in with the arguments, since the same call under another clip
    // paints other pixels. The op numbers of the callers must stay distinct.
    f->Mix(op, target_, target_->id(), target_->width(), target_->height(), clip_, args...);
    return !f->pixels();
}

void Painter::Clear(Color c) {
    if (Print(0, c)) return;
    if (DrawList* list = DrawRecording::For(target_)) {
        DrawCommand cmd;
        // Clear ignores clip_, so the command carries the whole surface. Its op is left at the
        // default, which is Clear.
        cmd.clip = target_->bounds();
        cmd.color = c;
        list->Add(cmd);
        return;
    }
    target_->Clear(ToRgba8(c));
}

IntRect Painter::ToPixels(const Rect& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return {};
    const int x0 = SafeRound(r.x), y0 = SafeRound(r.y);
    // The far edge is rounded, not the size, so neighbours meet without a gap: x 10.4 and width
    // 5.2 give edges 10 and 16, and a rectangle starting at 15.6 also starts at 16.
    const int x1 = SafeRound(r.x + r.width), y1 = SafeRound(r.y + r.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::FillRect(const Rect& r, Color c) {
    if (Print(1, r, c)) return;
    if (DrawList* list = DrawRecording::For(target_)) {
        DrawCommand cmd;
        cmd.op = DrawCommand::Op::FillRect;
        cmd.clip = clip_;
        cmd.rect = r;
        cmd.color = c;
        list->Add(cmd);
        return;
    }
    FillRectPixels(r, c);
}

// Kept apart from FillRect for DrawImage, which has already passed the fingerprint and recording
// steps; going through FillRect would mix in a second operation.
void Painter::FillRectPixels(const Rect& r, Color c) {
    const IntRect p = ToPixels(r).Intersect(clip_);
    if (p.empty() || c.a <= 0) return;
    const Rgba8 src = ToRgba8(c);
    for (int y = p.y; y < p.y + p.h; ++y) {
        Rgba8* row = target_->row(y);
        if (src.a == 255) {
            std::fill(row + p.x, row + p.x + p.w, src);
        } else {
            for (int x = p.x; x < p.x + p.w; ++x) BlendPixel(row[x], src, 255);
        }
    }
}

void Painter::FillPolygon(const Vec2* pts, size_t n, Color c) {
    if (DrawFingerprint* f = DrawFingerprint::Active()) {
        // The result is ignored on purpose: the points sit behind a pointer and must be mixed in
        // as bytes before a probe may return.
        Print(2, c);
        f->MixBytes(pts, n * sizeof(Vec2));
        if (!f->pixels()) return;
    }
    if (DrawList* list = DrawRecording::For(target_)) {
        list->AddPolygon(clip_, pts, n, c);
        return;
    }
    if (n < 3 || c.a <= 0 || clip_.empty()) return;
    for (const Vec2& p : std::span(pts, n))
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e7f || std::fabs(p.y) > 1e7f) return;
    float minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : std::span(pts, n)) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Only rows whose centre lies within the polygon's height are visited: minY 2.3 gives row 2
    // (centre 2.5), maxY 5.2 gives row 4 (centre 4.5).
    const int y0 = std::max(clip_.y, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(clip_.y + clip_.h - 1, static_cast<int>(std::floor(maxY - 0.5f)));
    const Rgba8 src = ToRgba8(c);
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        const float sy = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = pts[i], b = pts[(i + 1) % n];
            // An edge includes its upper end but not its lower one, so a corner exactly on the
            // sample line does not upset the pairing and the number of crossings stays even. Level
            // edges never match, which also keeps the division from meeting zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        Rgba8* row = target_->row(y);
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int xa = std::max(clip_.x, static_cast<int>(std::ceil(xs[i] - 0.5f)));
            const int xb = std::min(clip_.x + clip_.w - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5f)));
            if (src.a == 255) {
                // A span narrower than a pixel may hold no centre, which leaves xb below xa;
                // std::fill must not get such a reversed range.
                if (xb >= xa) std::fill(row + xa, row + xb + 1, src);
            } else {
                for (int x = xa; x <= xb; ++x) BlendPixel(row[x], src, 255);
            }
        }
    }
}

void Painter::DrawLine(Vec2 a, Vec2 b, Color c) {
    if (Print(3, a, b, c)) return;
    if (DrawList* list = DrawRecording::For(target_)) {
        DrawCommand cmd;
        cmd.op = DrawCommand::Op::Line;
        cmd.clip = clip_;
        cmd.rect = {a.x, a.y, b.x, b.y};
        cmd.color = c;
        list->Add(cmd);
        return;
    }
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    // Bounds the loop below to 200,000 steps, however far away the ends are.
    a = {std::clamp(a.x, -1e5f, 1e5f), std::clamp(a.y, -1e5f, 1e5f)};
    b = {std::clamp(b.x, -1e5f, 1e5f), std::clamp(b.y, -1e5f, 1e5f)};
    const Rgba8 src = ToRgba8(c);
    const float len = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // At least one step, so that t never divides by zero. From (0, 0) to (10, 4) there are 10
    // steps, x moving by 1 and y by 0.4 each time.
    const int steps = std::max(1, static_cast<int>(len));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t));
        const int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t));
        if (clip_.Contains(x, y)) BlendPixel(target_->row(y)[x], src, 255);
    }
}

namespace {

// Whether the point at fractions (u, v) of the rectangle (v = 0 at the top) lies inside the shown
// share of a radial fill.
bool InRadial(float u, float v, const FillMask& f) {
    // Angle measured from the origin direction, growing in the fill direction, in [0, 1).
    const float dx = u - 0.5f, dy = 0.5f - v;  // y up
    float ang = std::atan2(dy, dx);              // 0 = right, ccw positive
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float rel = ang - kStart[std::clamp(f.origin, 0, 3)];
    if (f.clockwise) rel = -rel;
    // fmod keeps the sign, so negative angles are lifted by a full turn. With origin 0 and
    // clockwise, a point straight left has angle pi: rel goes from 3pi/2 to -3pi/2 to pi/2, a
    // quarter of the turn, and shows once the amount exceeds 0.25.
    rel = std::fmod(rel, 2 * kPi);
    if (rel < 0) rel += 2 * kPi;
    return rel / (2 * kPi) < f.amount;
}

}  // namespace

// Use `out` only after a true result: a false one may leave it untouched or partly filled. A
// radial fill is not cropped here; callers apply it from `amount`.
bool PlaceImage(const Surface* source, Rect src, const Rect& dst, Color tint, const FillMask& fill,
                ImagePlacement& out) noexcept {
    if (tint.a <= 0 || dst.width <= 0 || dst.height <= 0) return false;
    if (source && source->empty()) source = nullptr;
    // Must come before the bar crop, which takes its share of the real source size.
    if (source && (src.width <= 0 || src.height <= 0))
        src = {0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())};
    out.source = source;
    out.dst = dst;
    out.amount = Clamp01(fill.amount);
    if (fill.method != FillMask::Method::None && out.amount <= 0) return false;
    // Bar fills just show a part of the picture.
    Rect& d = out.dst;
    if (fill.method == FillMask::Method::Horizontal && out.amount < 1) {
        // Both rectangles shrink by the same share, so the picture is cut, not squeezed. At amount
        // 0.25 from the right, a destination at x 10, width 100 becomes x 85, width 25, and a
        // source 40 wide keeps its last 10 columns.
        const float keep = d.width * out.amount, keepSrc = src.width * out.amount;
        if (fill.origin == 1) {
            d.x += d.width - keep;
            src.x += src.width - keepSrc;
        }
        d.width = keep;
        src.width = keepSrc;
    } else if (fill.method == FillMask::Method::Vertical && out.amount < 1) {
        const float keep = d.height * out.amount, keepSrc = src.height * out.amount;
        // y grows downwards, so keeping the bottom part means moving the top edge down.
        if (fill.origin == 0) {  // from the bottom up
            d.y += d.height - keep;
            src.y += src.height - keepSrc;
        }
        d.height = keep;
        src.height = keepSrc;
    }
    out.src = src;
    return true;
}

void Painter::DrawImage(const Surface* source, Rect srcRect, const Rect& dstIn, Color tint, bool greyscale,
                        const FillMask& fill) {
    // A picture is told by where it lives and its id: pictures do not change once loaded, and
    // what a camera draws into a render texture is in the fingerprint already.
    if (Print(4, source, source ? source->id() : 0, srcRect, dstIn, tint, greyscale, fill.method, fill.amount,
              fill.origin, fill.clockwise))
        return;
    // The uncropped rectangles are recorded, because both readers run PlaceImage later; cropping
    // here as well would turn a half-full bar into a quarter.
    if (DrawList* list = DrawRecording::For(target_)) {
        DrawCommand cmd;
        cmd.op = DrawCommand::Op::Image;
        cmd.clip = clip_;
        cmd.picture = source;
        cmd.source = srcRect;
        cmd.rect = dstIn;
        cmd.color = tint;
        cmd.greyscale = greyscale;
        cmd.fill = fill;
        list->Add(cmd);
        return;
    }
    ImagePlacement at;
    if (!PlaceImage(source, srcRect, dstIn, tint, fill, at)) return;
    source = at.source;
    srcRect = at.src;
    const Rect dst = at.dst;
    const float amount = at.amount;
    const bool radial = fill.method == FillMask::Method::Radial360 && amount < 1;
    FillMask rf = fill;
    rf.amount = amount;
    if (!source && !radial && !greyscale) {
        FillRectPixels(dst, tint);
        return;
    }

    const IntRect p = ToPixels(dst).Intersect(clip_);
    if (p.empty()) return;
    const Rgba8 t8 = ToRgba8(tint);
    // Source pixels per destination pixel. PlaceImage has already refused destinations without
    // width or height.
    const float sx = source ? srcRect.width / dst.width : 0, sy = source ? srcRect.height / dst.height : 0;
    // Source column of every destination column, worked out once.
    std::vector<int> columns;
    // Samples the nearest pixel at each centre: 4 source columns over 8 pixels give a scale of
    // 0.5, so pixel 5 reads 5.5 * 0.5 = 2.75, column 2. The clamp keeps reads inside the picture
    // when the source rectangle reaches past it, repeating the border column.
    if (source) {
        columns.resize(p.w);
        for (int x = p.x; x < p.x + p.w; ++x)
            columns[x - p.x] = std::clamp(static_cast<int>(srcRect.x + (x + 0.5f - dst.x) * sx), 0, source->width() - 1);
    }
    // Multiplying by 255 / 255 changes nothing, so untinted pictures can skip the per-pixel
    // arithmetic below.
    const bool plainTint = t8 == Rgba8{255, 255, 255, 255} && !greyscale;
    for (int y = p.y; y < p.y + p.h; ++y) {
        Rgba8* row = target_->row(y);
        const float fy = y + 0.5f - dst.y;
        const Rgba8* srow = nullptr;
        if (source) {
            const int syi = std::clamp(static_cast<int>(srcRect.y + fy * sy), 0, source->height() - 1);
            srow = source->row(syi);
        }
        if (srow && plainTint && !radial) {
            for (int x = p.x; x < p.x + p.w; ++x) {
                const Rgba8 px = srow[columns[x - p.x]];
                if (px.a) BlendPixel(row[x], px, 255);
            }
            continue;
        }
        for (int x = p.x; x < p.x + p.w; ++x) {
            // dstIn equals dst here, since only bar fills crop; the angle is thus taken over the
            // whole rectangle, even where the clip hides part of it.
            if (radial && !InRadial((x + 0.5f - dstIn.x) / dstIn.width, (y + 0.5f - dstIn.y) / dstIn.height, rf)) continue;
            Rgba8 s = t8;
            if (srow) {
                const Rgba8 px = srow[columns[x - p.x]];
                if (px.a == 0) continue;
                // Integer products cut off the fraction: 200 under a tint of 128 gives 25600 / 255
                // = 100.
                s = {static_cast<uint8_t>(px.r * t8.r / 255), static_cast<uint8_t>(px.g * t8.g / 255),
                     static_cast<uint8_t>(px.b * t8.b / 255), static_cast<uint8_t>(px.a * t8.a / 255)};
                // Grey is taken of the tinted colour: a white picture tinted orange greys too.
                if (greyscale) {
                    // The weights add up to 256, so the shift by 8 divides by their sum and white
                    // stays 255.
                    const uint8_t l = static_cast<uint8_t>((s.r * 77 + s.g * 150 + s.b * 29) >> 8);
                    s = {l, l, l, s.a};
                }
            } else if (greyscale) {
                // Without a picture the tint itself is turned grey, and its alpha is kept.
                const uint8_t l = static_cast<uint8_t>((t8.r * 77 + t8.g * 150 + t8.b * 29) >> 8);
                s = {l, l, l, t8.a};
            }
            BlendPixel(row[x], s, 255);
        }
    }
}

}  // namespace engine

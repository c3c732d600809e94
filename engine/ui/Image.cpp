/*
 * Draws UI pictures through the painter: whole, partly filled, or cut into nine pieces.
 * Image::Draw settles the tint and the target rectangle first, then passes a sliced picture to
 * DrawSliced and anything else to a single painter call with a fill mask. RawImage::Draw chooses
 * its texture at draw time, its own or a camera's. Both hand the painter a null surface when they
 * have no picture, and both load pictures by path from template data, logging an error when none
 * is found.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

QF_REGISTER_COMPONENT(Image);
QF_REGISTER_COMPONENT(RawImage);

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    // Brings the anchors together so that the size delta is the whole size and not an addition to
    // a stretched span.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta({static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
}

void Image::Draw(UIDrawContext& ctx) {
    Color c = color;
    // Alphas multiply: 0.5 here under a group at 0.5 draws at 0.25, before the material's own
    // alpha.
    c.a *= ctx.alpha;
    if (material) c = {c.r * material->color.r, c.g * material->color.g, c.b * material->color.b, c.a * material->color.a};
    Rect dst = rectTransform().ScreenRect();
    // Shrinks the target to the picture's shape and centres it. A 200 x 100 picture (want = 2) in
    // a 300 x 100 box becomes 200 wide and moves right by 50; in a 100 x 100 box it becomes 50
    // high and moves by 25. The height checks keep both divisions defined.
    if (preserveAspect && sprite && sprite->height() > 0 && dst.height > 0) {
        const float want = static_cast<float>(sprite->width()) / sprite->height();
        if (dst.width / dst.height > want) {
            const float w = dst.height * want;
            dst.x += (dst.width - w) * 0.5f;
            dst.width = w;
        } else {
            const float h = dst.width / want;
            dst.y += (dst.height - h) * 0.5f;
            dst.height = h;
        }
    }
    if (type == Type::Sliced && sprite) {
        DrawSliced(ctx, dst, c);
        return;
    }
    // Stays at its defaults for a simple image, and for a sliced one that has no sprite.
    FillMask fill;
    if (type == Type::Filled) {
        fill.method = fillMethod == FillMethod::Horizontal ? FillMask::Method::Horizontal
                      : fillMethod == FillMethod::Vertical ? FillMask::Method::Vertical
                                                           : FillMask::Method::Radial360;
        fill.amount = fillAmount_;
        fill.origin = fillOrigin;
        fill.clockwise = fillClockwise;
    }
    ctx.painter.DrawImage(sprite ? &sprite->surface() : nullptr, {}, dst, c, material && material->greyscale, fill);
}

void Image::Deserialize(FieldReader& r) {
    Graphic::Deserialize(r);
    std::string path;
    if (r("sprite", path)) {
        Texture::RegisterLoader();
        sprite = Resources::Get().Load<Texture>(path);
        if (!sprite) Log::Error(r.where() + ": no picture " + path);
    }
    r("imageType", type);  // "type" names the component in template files
    r("fillMethod", fillMethod);
    r("fillOrigin", fillOrigin);
    r("fillClockwise", fillClockwise);
    r("preserveAspect", preserveAspect);
    // [left, bottom, right, top] in source pixels
    Rect b{border.left, border.bottom, border.right, border.top};
    // The Rect merely carries four numbers here: its width holds the right border and its height
    // the top one.
    if (r("border", b)) border = {b.x, b.y, b.width, b.height};
    r("borderScale", borderScale);
    // Goes through the setter so that the value from the data is clamped to 0..1.
    float f = fillAmount_;
    if (r("fillAmount", f)) setFillAmount(f);
}

// Cuts the picture along its borders into a 3 x 3 grid and draws each piece into the matching
// piece of dst. Corners follow the scale alone, edges stretch along one axis, the middle along
// both.
void Image::DrawSliced(UIDrawContext& ctx, const Rect& dst, Color tint) {
    const Surface& src = sprite->surface();
    const float sw = static_cast<float>(src.width()), sh = static_cast<float>(src.height());
    // Source columns and rows (y down in pictures and on screen alike).
    const float l = std::clamp(border.left, 0.0f, sw), r = std::clamp(border.right, 0.0f, sw - l);
    const float t = std::clamp(border.top, 0.0f, sh), b = std::clamp(border.bottom, 0.0f, sh - t);
    // A picture 100 wide with borders 20 and 30 is cut at 0, 20, 70 and 100. The right and bottom
    // borders were clamped to what the left and top leave, so the cuts never cross.
    const float sx[4] = {0, l, sw - r, sw}, sy[4] = {0, t, sh - b, sh};
    // Screen sizes of the corners; a box smaller than its corners shrinks them evenly.
    const float k = ctx.scale * borderScale;
    float dl = l * k, dr = r * k, dt = t * k, db = b * k;
    // Corners of 30 and 60 in a box 45 wide get f = 0.5 and become 15 and 30, leaving no middle.
    if (dl + dr > dst.width && dl + dr > 0) {
        const float f = dst.width / (dl + dr);
        dl *= f;
        dr *= f;
    }
    if (dt + db > dst.height && dt + db > 0) {
        const float f = dst.height / (dt + db);
        dt *= f;
        db *= f;
    }
    const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.width - dr, dst.x + dst.width};
    const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.height - db, dst.y + dst.height};
    const bool grey = material && material->greyscale;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A border of 0, or a box filled by its corners, leaves empty pieces.
            if (s.width <= 0 || s.height <= 0 || d.width <= 0 || d.height <= 0) continue;
            ctx.painter.DrawImage(&src, s, d, tint, grey);
        }
}

void RawImage::Draw(UIDrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    const Texture* tex = texture.get();
    // An own texture wins. The camera's is looked up at each draw, so a new render target shows
    // without any call here.
    if (!tex)
        if (Camera* cam = sourceCamera.get()) tex = cam->targetTexture.get();
    ctx.painter.DrawImage(tex ? &tex->surface() : nullptr, {}, rectTransform().ScreenRect(), c,
                          material && material->greyscale);
}

void RawImage::Deserialize(FieldReader& r) {
    Graphic::Deserialize(r);
    std::string path;
    if (r("texture", path)) {
        Texture::RegisterLoader();
        texture = Resources::Get().Load<Texture>(path);
        if (!texture) Log::Error(r.where() + ": no picture " + path);
    }
    r("camera", sourceCamera);
}

}  // namespace engine

#include "engine/ui/Image.h"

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
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
}

void Image::Draw(UIDrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    if (material) c = {c.r * material->color.r, c.g * material->color.g, c.b * material->color.b, c.a * material->color.a};
    Rect dst = rectTransform().ScreenRect();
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
    float f = fillAmount_;
    if (r("fillAmount", f)) setFillAmount(f);
}

void RawImage::Draw(UIDrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    const Texture* tex = texture.get();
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

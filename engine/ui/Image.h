#pragma once
// A picture (or a plain coloured rectangle without one) with tint, an optional material, and a
// fill amount shown as a bar (horizontal, vertical) or a radial sweep. A sliced picture keeps its
// corners at their own size and stretches only the edges and the middle, so rounded panels and
// buttons of any size keep round corners.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Texture> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: the corner widths in source pixels, and how many canvas units one source pixel of
    // a corner takes (pictures are drawn at twice their shown size, so 0.5 is common).
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border border;
    float borderScale = 1;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = Clamp01(v); }

    // Resizes the element to the picture's own size (nothing without a picture).
    void SetNativeSize();

    void Draw(UIDrawContext& ctx) override;
    void Deserialize(FieldReader& reader) override;

private:
    void DrawSliced(UIDrawContext& ctx, const Rect& dst, Color tint);
    float fillAmount_ = 1;
};

// Shows a texture as it is, e.g. a render texture a camera draws into.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // Shows this camera's render texture while `texture` is empty (set in template data).
    Ref<Camera> sourceCamera;
    void Draw(UIDrawContext& ctx) override;
    void Deserialize(FieldReader& reader) override;
};

}  // namespace engine

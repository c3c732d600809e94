/*
 * Turns a label's settings, given in canvas units, into a pixel style and hands measuring and
 * drawing to TextRenderer. StyleAt does the conversion for both, so measured and drawn text use
 * the same rounding when the scale is the same.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

QF_REGISTER_COMPONENT(Text);

TextStyle Text::StyleAt(float scale) const {
    TextStyle s;
    // Size 40 at scale 0.5 gives 20 pixels; the lower bound keeps tiny scales from rounding to 0.
    s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    // At least one pixel once asked for, so a thin rim survives small screens.
    if (outlineWidth > 0) s.outlineWidth = std::max(1, static_cast<int>(std::lround(outlineWidth * scale)));
    s.outlineColor = outlineColor;
    return s;
}

Vec2 Text::preferredSize() const {
    // Measured at the canvas's scale so the numbers match what is drawn.
    Canvas* c = rectTransform().canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    const TextStyle st = StyleAt(scale);
    const Vec2 unwrapped = TextRenderer::Get().Measure(text_, st);
    // The renderer works in pixels, so the box is scaled up here and the results are divided back
    // below. A box without width keeps the unwrapped height.
    const float boxW = rectTransform().rect().width * scale;
    float h = unwrapped.y;
    if (wrap && boxW > 0) h = TextRenderer::Get().Layout(text_, st, boxW).height;
    return {unwrapped.x / scale, h / scale};
}

void Text::Draw(UIDrawContext& ctx) {
    if (text_.empty()) return;
    TextStyle st = StyleAt(ctx.scale);
    // Fades the local style, which leaves the component's own colour as it was.
    st.color.a *= ctx.alpha;
    TextRenderer::Get().Draw(ctx.painter, rectTransform().ScreenRect(), text_, st);
}

void Text::Deserialize(FieldReader& r) {
    Graphic::Deserialize(r);
    r("text", text_);
    r("fontSize", fontSize);
    r("alignment", alignment);
    r("wrap", wrap);
    r("lineSpacing", lineSpacing);
    r("richText", richText);
    r("outlineWidth", outlineWidth);
    r("outlineColor", outlineColor);
}

}  // namespace engine

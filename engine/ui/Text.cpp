/*
 * Turns a label's fields into pixel styles, sizes and drawn text through the shared TextRenderer.
 * Fields are in canvas units: StyleAt multiplies them by the scale for measuring and drawing, and
 * preferredSize divides its results back. Draw asks FitAt for the size and string that suit the
 * box, then overrides the style's pixel size with that answer. FitAt keeps its last result, so an
 * unchanged label is not measured again.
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
    const float boxW = rectTransform().rect().width * scale;
    float h = unwrapped.y;
    // Without a box width there is nothing to wrap against, so the unwrapped height stands.
    if (wrap && boxW > 0) h = TextRenderer::Get().Layout(text_, st, boxW).height;
    return {unwrapped.x / scale, h / scale};
}

Text::Fit Text::FitAt(float scale) const {
    const Rect box = rectTransform().rect();
    FitKey key{text_, box.width, box.height, scale, fontSize, minFontSize, wrap};
    if (key == fitKey_) return fit_;
    Fit fit{fontSize, text_, false};
    TextRenderer& tr = TextRenderer::Get();
    const float w = box.width * scale, h = box.height * scale;
    if (bestFit && !text_.empty() && w > 0 && h > 0 && tr.available()) {
        // Two lines at the label's own size: it is a paragraph and wraps; otherwise one line.
        const bool paragraph = wrap && h + 0.5f >= tr.LineHeight(StyleAt(scale).pixelSize) * lineSpacing * 2;
        auto fits = [&](int size, const std::string& t) {
            TextStyle st = StyleAt(scale);
            st.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
            // A single line is tested by width alone; its height never makes it shrink.
            if (!paragraph) return tr.Measure(t, st).x <= w + 0.5f;
            return tr.Layout(t, st, w).height <= h + 0.5f;
        };
        // A minimum above the label's own size gives way to it: fontSize 20 with minFontSize 28
        // gives a floor of 20, so no shrinking happens.
        const int floor = std::max(1, std::min(fontSize, minFontSize));
        // Sizes drop by 2 and are clamped to the floor: 41 with a floor of 28 tries 39, 37 and so
        // on to 29, then 28.
        int size = fontSize;
        while (size > floor && !fits(size, text_)) size = std::max(floor, size - 2);
        fit.fontSize = size;
        if (!fits(size, text_)) {
            fit.cut = true;
            // Tags could be cut in half: rich text only shrinks.
            if (!(richText && text_.find('<') != std::string::npos)) {
                // Work on code points, so removing one never splits a UTF-8 sequence.
                std::u32string u = TextRenderer::Decode(text_);
                // Each try drops one character and any spaces before it. If nothing fits, the
                // ellipsis alone remains.
                while (!u.empty()) {
                    u.pop_back();
                    while (!u.empty() && u.back() == U' ') u.pop_back();
                    if (fits(size, TextRenderer::Encode(u + U"…"))) break;
                }
                fit.text = TextRenderer::Encode(u + U"…");
            }
        }
    }
    fitKey_ = std::move(key);
    fit_ = fit;
    return fit;
}

void Text::Draw(UIDrawContext& ctx) {
    if (text_.empty()) return;
    const Fit fit = FitAt(ctx.scale);
    TextStyle st = StyleAt(ctx.scale);
    st.pixelSize = std::max(1, static_cast<int>(std::lround(fit.fontSize * ctx.scale)));
    st.color.a *= ctx.alpha;
    TextRenderer::Get().Draw(ctx.painter, rectTransform().ScreenRect(), fit.text, st);
}

void Text::Deserialize(FieldReader& r) {
    Graphic::Deserialize(r);
    // This bypasses setText, so the version is raised here for layoutKey to show the change.
    if (r("text", text_)) ++textVersion_;
    r("fontSize", fontSize);
    r("alignment", alignment);
    r("wrap", wrap);
    r("lineSpacing", lineSpacing);
    r("richText", richText);
    r("outlineWidth", outlineWidth);
    r("outlineColor", outlineColor);
    r("bestFit", bestFit);
    r("minFontSize", minFontSize);
}

}  // namespace engine

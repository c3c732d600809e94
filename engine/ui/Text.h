#pragma once
// A text label: UTF-8 (Chinese included), size in canvas units, colour, alignment, wrapping,
// "\n", <color=#RRGGBB> tags and an optional outline.
#include <cstdint>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { color = Color::RGBA8(50, 50, 50); raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        ++textVersion_;
    }

    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    // A dark rim makes white text read on coloured ground; width in canvas units (0: none).
    float outlineWidth = 0;
    Color outlineColor = Color::RGBA8(60, 36, 20);

    // A label fits its box: a text that would not shrinks (to minFontSize at the least, or its own
    // size when that is smaller), and what still does not fit ends in an ellipsis. A box less than
    // two lines high keeps its text on one line; a taller one wraps, at spaces and between CJK
    // glyphs, never inside a number or a Latin word, and never before a closing mark.
    bool bestFit = true;
    int minFontSize = 28;
    struct Fit {
        int fontSize;      // canvas units
        std::string text;  // what is drawn
        bool cut = false;  // the text did not fit at the smallest size and ends in an ellipsis
    };
    Fit FitAt(float scale) const;

    // Size the text wants in canvas units (width unwrapped; height at the current width).
    Vec2 preferredSize() const;
    TextStyle StyleAt(float scale) const;
    // What the wanted size depends on besides the box and the canvas: a fitter sized by this
    // text fits again when it differs from what it last fitted to (the settings are plain fields,
    // so they are compared rather than announced).
    struct LayoutKey {
        uint64_t textVersion;
        int fontSize;
        bool wrap, richText;
        float lineSpacing, outlineWidth;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey layoutKey() const { return {textVersion_, fontSize, wrap, richText, lineSpacing, outlineWidth}; }

    void Draw(UIDrawContext& ctx) override;
    void Deserialize(FieldReader& reader) override;

private:
    std::string text_;
    uint64_t textVersion_ = 0;
    struct FitKey {
        std::string text;
        float w = -1, h = -1, scale = -1;
        int fontSize = -1, minFontSize = -1;
        bool wrap = true;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey fitKey_;
    mutable Fit fit_{0, {}, false};
};

}  // namespace engine

#pragma once
// Text in the game's one font (WenQuanYi Micro Hei, so Chinese reads): UTF-8, pixel size, colour,
// nine alignments, word/character wrapping, "\n", and <color=#RRGGBB> / <color=#RRGGBBAA> tags
// (<b> and <i> are accepted and ignored). Glyphs are rendered once per size and cached.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    int pixelSize = 28;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // wrap at the box width; false: lines run past it
    float lineSpacing = 1.0f; // multiple of the font's line height
    bool richText = true;
    // A rim of this many pixels around every glyph, drawn under the text (0: none).
    int outlineWidth = 0;
    Color outlineColor = Color::Black();
};

// One laid-out glyph: position relative to the text box's top-left, in pixels.
struct PlacedGlyph {
    char32_t codepoint;
    float x, y;
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float width = 0, height = 0;  // of the text block
    int lineCount = 0;
};

class TextRenderer {
public:
    static TextRenderer& Get();
    ~TextRenderer();

    // False if the font file cannot be opened (text then draws nothing, logged once).
    bool available();
    // The default font; tests and tools may point elsewhere before the first text is drawn.
    static void SetFontPath(std::string path);

    TextLayout Layout(std::string_view text, const TextStyle& style, float boxWidth);
    void Draw(Painter& painter, const Rect& box, std::string_view text, const TextStyle& style);
    // The size the text wants without wrapping (preferred size of labels).
    Vec2 Measure(std::string_view text, const TextStyle& style);
    int LineHeight(int pixelSize);

    // UTF-8 to code points; malformed bytes become U+FFFD, so bad text still draws.
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(const std::u32string& text);

    struct Impl;

private:
    TextRenderer();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

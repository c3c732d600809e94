#pragma once
// A text label: UTF-8 (Chinese included), size in canvas units, colour, alignment, wrapping,
// "\n", <color=#RRGGBB> tags and an optional outline.
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { color = Color::RGBA8(50, 50, 50); raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    // A dark rim makes white text read on coloured ground; width in canvas units (0: none).
    float outlineWidth = 0;
    Color outlineColor = Color::RGBA8(60, 36, 20);

    // Size the text wants in canvas units (width unwrapped; height at the current width).
    Vec2 preferredSize() const;
    TextStyle StyleAt(float scale) const;

    void Draw(UIDrawContext& ctx) override;
    void Deserialize(FieldReader& reader) override;

private:
    std::string text_;
};

}  // namespace engine

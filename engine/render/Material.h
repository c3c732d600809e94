#pragma once
// Colour, emission and main texture, shared by every renderer that uses it: changing a shared
// material changes every cell drawn with it. Files ".mat" hold JSON:
//   { "color": [r,g,b,a], "emission": [r,g,b], "mainTexture": "Textures/x", "greyscale": false }
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(Color c) : color(c) {}

    Color color = Color::White();
    Color emission = Color::Clear();  // added to the lit colour (a is ignored)
    std::shared_ptr<Texture> mainTexture;
    // Draws pictures in grey (the disabled-control look).
    bool greyscale = false;

    // The lit colour of a face with light factor `light` (0..1).
    Color Shade(float light) const {
        return {std::min(1.0f, color.r * light + emission.r), std::min(1.0f, color.g * light + emission.g),
                std::min(1.0f, color.b * light + emission.b), color.a};
    }

    // Parses the JSON form; bad members are logged and keep their defaults.
    static std::shared_ptr<Material> FromJson(const std::string& text, const std::string& where);
    static void RegisterLoader();
};

}  // namespace engine

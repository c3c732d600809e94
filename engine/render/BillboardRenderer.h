#pragma once
// A shape that always faces the camera: a unit's disc, or its picture when the material has a
// main texture. Size in world units at the object's position.
#include "engine/render/Renderer.h"

namespace engine {

class BillboardRenderer : public Renderer {
public:
    Vec2 size{1, 1};
    Vec3 offset;  // world offset from the object's position

    void Emit(RenderQueue& queue, const Camera& camera) override;
    void Deserialize(FieldReader& reader) override;
};

// A health bar over a unit, facing the camera: a dark back and a coloured share.
class HealthBar : public Renderer {
public:
    float value = 100;  // percent
    Color color = Color::RGBA8(80, 220, 90);
    Color backColor = Color::RGBA8(30, 30, 30, 200);
    Vec2 size{1.2f, 0.18f};
    Vec3 offset{0, 1.6f, 0};

    void Emit(RenderQueue& queue, const Camera& camera) override;
    void Deserialize(FieldReader& reader) override;
};

// Screen rectangle of a camera-facing world rectangle centred at `world`, if in front.
bool BillboardRect(const Camera& camera, Vec3 world, Vec2 size, Rect& out, float& depth);

}  // namespace engine

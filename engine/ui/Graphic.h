#pragma once
// The base of everything the UI draws (images, raw images, text) and of what pointers hit: a
// colour, an optional material, and whether it is a ray-cast target.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace engine {

class RectTransform;

struct UIDrawContext {
    Painter& painter;
    float scale;  // screen pixels per canvas unit
    float alpha;  // from canvas groups
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Null: the default look. A greyscale material greys the picture (disabled controls).
    std::shared_ptr<Material> material;

    RectTransform& rectTransform() const;
    virtual void Draw(UIDrawContext& ctx) = 0;

    void Deserialize(FieldReader& reader) override;

protected:
    void Awake() override;
};

}  // namespace engine

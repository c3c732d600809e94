#pragma once
// The cloth on the puzzle table: the board's table picture lying flat on the table top, seen
// through the puzzle camera. World renderers draw flat polygons and upright pictures only, so the
// picture is laid down in thin bands across the screen, each showing its own rows of the
// picture. The puzzle camera looks along the table (no roll, no turn), so every row of the
// table top is one screen row and the bands follow the perspective's narrowing to under a pixel.
// Without a picture the plain table top shows.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

class TableCloth : public engine::Renderer {
public:
    engine::Vec2 size{20, 20};  // local x and z extent, on the object's plane
    int bands = 48;

    void SetPicture(std::shared_ptr<engine::Texture> picture) { picture_ = std::move(picture); }
    const std::shared_ptr<engine::Texture>& picture() const { return picture_; }

    void Emit(engine::RenderQueue& queue, const engine::Camera& camera) override;
    void Deserialize(engine::FieldReader& reader) override;

private:
    std::shared_ptr<engine::Texture> picture_;
};

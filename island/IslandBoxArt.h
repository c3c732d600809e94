#pragma once
// Dresses a box renderer from template settings, so the island's simple art (markers, wave rims,
// the sea, helicopter, parachute, ship pieces) is data: "size", "center", "color", "emission",
// "material" (a ".mat" path; its colour is used when no "color" is given) and "sortingOrder".
// The renderer is added when the object has none.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class IslandBoxArt : public engine::Component {
public:
    engine::Vec3 size = engine::Vec3::One();
    engine::Vec3 center;
    engine::Color color = engine::Color::White();
    engine::Color emission = engine::Color::Clear();
    std::string material;
    int sortingOrder = 0;
    bool hasColor = false;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
};

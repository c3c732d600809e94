#pragma once
// One cell of a block: its grid coordinates, a box on the ground layer that touches and drop
// tests find, and its tile.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

class VorlakBlockItem : public engine::Component {
public:
    int i = 0, j = 0;
    engine::Ref<engine::GameObject> BlockItemSprite;

    void SetIJ(int row, int column) { i = row; j = column; }
    void Deserialize(engine::FieldReader& r) override;
};

#pragma once
// The flash over the table when a block has been placed: a warm glow that swells and fades. Its
// end ("ShowTableEffectFinished") is what lets the power count up; then it goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

class VorlakTableEffect : public engine::Component {
public:
    engine::Ref<engine::GameObject> glow;
    float duration = 0.5f;
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;
};

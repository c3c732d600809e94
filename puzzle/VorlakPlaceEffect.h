#pragma once
// The flash a block gives when it lands: a glow that widens and fades, then hides until the block
// shows it again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

class VorlakPlaceEffect : public engine::Component {
public:
    engine::Ref<engine::GameObject> glow;
    float lifetime = 0.6f;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override { EnableUpdate(0); }
    void OnEnable() override { age_ = 0; }
    void Update() override;

private:
    float age_ = 0;
};

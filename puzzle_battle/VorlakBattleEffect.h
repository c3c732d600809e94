#pragma once
// A short flash of the battle (a hit, a skill glow): grows, then removes itself.
#include "engine/core/Component.h"

class VorlakBattleEffect : public engine::Component {
public:
    float lifetime = 0.3f;
    float grow = 1.5f;
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;
};

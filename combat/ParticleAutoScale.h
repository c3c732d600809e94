#pragma once
// Scales the particle emitters below an effect together with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

class ParticleAutoScale : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleEmitter>> particleSystems;
    float rate = 1;

    // A scale of 0 (or not finite) is refused: the effect keeps its size.
    void SetScale(float value);
    void SetIsParticleShow(bool shown);

protected:
    void Awake() override;
};

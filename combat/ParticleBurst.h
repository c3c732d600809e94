#pragma once
// Throws out `count` particles from the emitter on the same object once, as the effect appears.
#include "engine/core/Component.h"

class ParticleBurst : public engine::Component {
public:
    int count = 12;
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;
};

#pragma once
// The waves round a cell at rest: the rim under the cell breathes in and out, each cell a little
// out of step with its neighbours so the coast ripples.
#include "engine/core/Component.h"

class IslandWave : public engine::Component {
public:
    IslandWave() { EnableUpdate(); }
    float period = 2.4f;     // seconds per swell
    float amplitude = 0.08f; // relative growth of the rim at the swell's top

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Update() override;
};

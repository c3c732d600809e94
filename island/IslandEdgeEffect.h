#pragma once
// A short-lived effect of island edges (the landing dust, the outline of a completed shape): it
// removes itself after its lifetime, so nothing is left behind on the sea.
#include "engine/core/Component.h"

class IslandEdgeEffect : public engine::Component {
public:
    IslandEdgeEffect() { EnableUpdate(); }
    float lifetime = 1;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Update() override;

private:
    float age_ = 0;
};

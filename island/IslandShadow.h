#pragma once
// The shadow a held block casts on the sea: one dark square per cell, following the block across
// the water while it rides above it. It goes with the block or when the block is put down.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IslandController;

class IslandShadow : public engine::Component {
public:
    engine::Ref<IslandController> island;
    float seaHeight = 0.02f;

    // A shadow object under `parent` for `held`.
    static IslandShadow* Cast(IslandController& held, engine::Transform* parent);

protected:
    void Awake() override;
    void LateUpdate() override;
};

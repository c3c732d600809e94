#pragma once
// The short "to battle" curtain between the board and the battle: half-way it has the screen
// switch to the battle ("VorlakChangeToFightScene"), at its end the battle begins
// ("VorlakChangeToFightSceneLoadingFinished"), then it goes.
#include "engine/core/Component.h"

class VorlakStageLoading : public engine::Component {
public:
    float switchAt = 0.5f;
    float finishAt = 1.0f;
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;
};

#pragma once
// The boss warning overlay: it blinks for a moment and then lets the boss fight begin
// ("PlayWarningFinished").
#include "engine/core/Component.h"

class WarningUI : public engine::Component {
public:
    float seconds = 1.5f;
    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override { EnableUpdate(0); }
    void Update() override;

private:
    float age_ = 0;
    bool sent_ = false;
};

#pragma once
// The balance panel shown before the army lands: after a short look it reports its value
// ("BalanceStop"), which picks the starting army and closes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BalanceUI : public engine::Component {
public:
    static engine::Ref<BalanceUI> Instance;
    float value = 5;
    float showSeconds = 0.8f;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float age_ = 0;
    bool sent_ = false;
};

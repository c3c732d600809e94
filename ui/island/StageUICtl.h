#pragma once
// A stand-alone holder for the balance panel, for a scene whose HUD has no balance container of
// its own: the panel comes with the helicopter and goes when it reports.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StageUICtl : public engine::Component {
public:
    static engine::Ref<StageUICtl> Instance;
    engine::Ref<engine::GameObject> BalanceContainer;

    bool balanceShown() const { return static_cast<bool>(balanceObj_) && !balanceObj_->isDestroying(); }
    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnHelicopterShowFinish();
    void OnBalanceStop(float value);
    engine::Ref<engine::GameObject> balanceObj_;
};

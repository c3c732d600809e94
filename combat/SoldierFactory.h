#pragma once
// Recruits a soldier during a stage (the HUD's recruit buttons): placed where the stage says,
// registered as a soldier, handed to the stage, announced by the appear effect.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonBase.h"

class CombatStage;
class SolderControllerBase;

class SoldierFactory : public net::quillfen::SingletonBase<SoldierFactory> {
public:
    // The stage that takes recruits; a component that implements CombatStage (kept weakly).
    void SetStage(engine::Component* stage);
    SolderControllerBase* CreateSoldier(int soldierID);

private:
    friend class net::quillfen::SingletonBase<SoldierFactory>;
    SoldierFactory() = default;
    engine::Ref<engine::Component> stage_;
};

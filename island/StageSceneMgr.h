#pragma once
// Holds the containers of the stage scene's blocks and cars for code that looks them up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StageSceneMgr : public engine::Component {
public:
    static engine::Ref<StageSceneMgr> Instance;
    engine::Ref<engine::GameObject> BlocksContainer, CarMapContainer;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

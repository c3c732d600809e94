#pragma once
// Opens a stage's island world in the stage scene on its own: the player's island, the target and
// the loose blocks of the stage's map, the helicopter, then (as after the balance game) the camera
// coming down, the parachute and the blocks flying to their places. It stands in for the stage
// flow until that drives the scene, and lets a headless run show a stage straight after start-up.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "island/IslandData.h"

class StageWorldPreview : public engine::Component {
public:
    int stageId = 1;
    // Seconds from the islands being in place to the balance step.
    float balanceDelay = 0.6f;

    std::shared_ptr<IslandData> player, target;
    std::vector<std::shared_ptr<IslandData>> blocks;
    bool islandsLoaded = false;  // every tile in place and the blocks on their start places
    bool blocksArrived = false;  // the blocks reached their resting places

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Start() override;

private:
    engine::Routine Open();
};

#pragma once
// The start-up loader: 0.2 s after the start-up scene comes up it loads "GameScene" with its
// activation held back, counts the shown percentage up toward the load one point a frame, and
// lets the scene in when both have reached 100. Only the first loader of the process runs.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneLoadOperation;
class Text;
}

class Loading : public engine::Component {
public:
    static bool isInit;
    static constexpr const char* kGameScene = "GameScene";

    std::shared_ptr<engine::SceneLoadOperation> loadSceneAsync;
    float _currProgress = 0;
    // Optional label that shows the counted percentage ("progressText" in the scene).
    engine::Ref<engine::Text> progressText;

    // The percentage the counter moves toward for a load at `progress` (0 ... 1).
    static int TargetPercent(float progress);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;

private:
    engine::Routine LoadRoutine();
};

/*
 * Changes from the start-up scene to the game scene in one coroutine started by Awake. The routine
 * requests the load, then polls it once a frame, moving the shown count toward TargetPercent. The
 * static isInit flag turns away loaders that start later.
 */
#include "island/Loading.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

QF_REGISTER_COMPONENT(Loading);

bool Loading::isInit = false;

int Loading::TargetPercent(float progress) {
    // A load with its activation held back counts as done at 0.9, so that already maps to 100; 0.5
    // gives 50.
    if (progress >= 0.9f) return 100;
    return static_cast<int>(std::floor(progress * 100.0f));
}

void Loading::Deserialize(engine::FieldReader& reader) { reader("progressText", progressText); }

void Loading::Awake() { StartRoutine(LoadRoutine()); }

engine::Routine Loading::LoadRoutine() {
    if (isInit) co_return;
    isInit = true;
    co_await engine::WaitSeconds{0.2f};
    loadSceneAsync = gameObject().world().LoadSceneAsync(kGameScene);
    if (!loadSceneAsync) {
        engine::Log::Error(std::string("无法加载场景 ") + kGameScene);
        co_return;
    }
    loadSceneAsync->allowSceneActivation = false;
    while (true) {
        if (loadSceneAsync->failed()) {
            engine::Log::Error(std::string("场景加载失败 ") + kGameScene);
            co_return;
        }
        const float progress = loadSceneAsync->progress();
        // At most one point a frame: even a load that is done at once takes 100 frames to count
        // up.
        if (_currProgress < static_cast<float>(TargetPercent(progress))) _currProgress += 1;
        if (engine::Text* label = progressText.get()) label->setText("加载中 " + std::to_string(static_cast<int>(_currProgress)) + "%");
        if (progress >= 0.9f && _currProgress >= 100) {
            loadSceneAsync->allowSceneActivation = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

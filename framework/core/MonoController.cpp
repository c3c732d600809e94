#include "framework/core/MonoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ServiceSystem.h"
#include "engine/core/World.h"
#include "framework/core/SafeCall.h"

namespace net::quillfen {

void MonoController::Run(const List& list, const char* which) {
    const auto snapshot = list.snapshot();
    for (const auto& action : *snapshot)
        if (action.alive()) SafeCall(which, action);
}

void MonoController::Start() {
    started_ = true;
    gameObject().world().DontDestroyOnLoad(gameObject());
}
// The tick goes with this component: the service list skips a delegate whose receiver is gone.
void MonoController::Awake() {
    gameObject().world().GetOrAddSystem<engine::ServiceSystem>().Add(engine::Action(this, &MonoController::Tick));
}
void MonoController::Tick() {
    if (started_ && isActiveAndEnabled()) Run(updateEvent_, "MonoController.update");
}
void MonoController::OnDestroy() { Run(destoryEvent_, "MonoController.destory"); }

// A phone rarely delivers a quit; a pause is the last sure moment to save, so it runs the quit list.
void MonoController::OnApplicationPause(bool paused) {
    if (paused) Run(applicationQuitEvent_, "MonoController.pause");
}
void MonoController::OnApplicationQuit() { Run(applicationQuitEvent_, "MonoController.quit"); }

}  // namespace net::quillfen

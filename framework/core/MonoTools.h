#pragma once
// Lets plain services subscribe to the frame and quit callbacks and run routines on a persistent
// host: the "MonoController" object, persistent from the moment it is made and made again if it
// was ever destroyed (a new world in tests, or a teardown).
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoController.h"
#include "framework/core/SingletonBase.h"

namespace net::quillfen {

class MonoTools : public SingletonBase<MonoTools> {
public:
    void AddUpdateEventListener(engine::Action action);
    void RemoveUpdateEventListener(const engine::Action& action);
    void AddApplicationQuitEventListener(engine::Action action);
    void RemoveApplicationQuitEventListener(const engine::Action& action);

    // Runs the routine on the controller, so it keeps running across scene changes. 0 (and a log
    // line) if there is no world to run it in.
    engine::RoutineId StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineId routine);

    // The live controller, made if needed; nullptr only when no world exists.
    MonoController* controller();

protected:
    void Init() override;

private:
    friend class SingletonBase<MonoTools>;
    MonoTools() = default;
    engine::Ref<MonoController> controller_;
};

}  // namespace net::quillfen

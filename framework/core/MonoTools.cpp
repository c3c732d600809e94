/*
 * Passes listeners and routines on to one MonoController, held by a Ref and found or made by
 * controller(). Calls that add or start something may create it; calls that remove or stop use the
 * Ref directly, so they never build a controller just to take nothing off it. Listeners live in
 * the controller's own lists, so they do not carry over to a replacement.
 */
#include "framework/core/MonoTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace net::quillfen {

void MonoTools::Init() { controller(); }

MonoController* MonoTools::controller() {
    // One already being destroyed counts as absent, so a late listener goes to a new controller,
    // not the dying one.
    if (MonoController* live = controller_.get(); live && !live->isDestroying()) return live;
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("MonoTools: 没有运行中的世界, 无法创建 MonoController");
        return nullptr;
    }
    engine::World& world = engine::World::Current();
    engine::GameObject& go = world.CreateObject("MonoController");
    // Persistent at once: a scene change before its first frame must not take it away.
    world.DontDestroyOnLoad(go);
    controller_ = engine::Ref<MonoController>(&go.AddComponent<MonoController>());
    return controller_.get();
}

void MonoTools::AddUpdateEventListener(engine::Action action) {
    // Without a world the listener is dropped; controller() has logged the error.
    if (auto* c = controller()) c->AddUpdateEventListener(std::move(action));
}
void MonoTools::RemoveUpdateEventListener(const engine::Action& action) {
    if (auto* c = controller_.get()) c->RemoveUpdateEventListener(action);
}
void MonoTools::AddApplicationQuitEventListener(engine::Action action) {
    if (auto* c = controller()) c->AddApplicationQuitEventListener(std::move(action));
}
void MonoTools::RemoveApplicationQuitEventListener(const engine::Action& action) {
    if (auto* c = controller_.get()) c->RemoveApplicationQuitEventListener(action);
}

engine::RoutineId MonoTools::StartRoutine(engine::Routine routine) {
    auto* c = controller();
    if (!c) return 0;
    return c->StartRoutine(std::move(routine));
}

void MonoTools::StopRoutine(engine::RoutineId routine) {
    if (auto* c = controller_.get()) c->StopRoutine(routine);
}

}  // namespace net::quillfen

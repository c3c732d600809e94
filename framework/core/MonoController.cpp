#include "framework/core/MonoController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/SafeCall.h"

namespace net::quillfen {

void MonoController::Add(List& list, engine::Action action) {
    auto next = std::make_shared<std::vector<engine::Action>>();
    next->reserve(list->size() + 1);
    for (const auto& a : *list)
        if (a.alive()) next->push_back(a);
    next->push_back(std::move(action));
    list = std::move(next);
}

void MonoController::Remove(List& list, const engine::Action& action) {
    auto found = std::find(list->rbegin(), list->rend(), action);
    if (found == list->rend()) return;
    auto next = std::make_shared<std::vector<engine::Action>>(*list);
    next->erase(next->begin() + (std::distance(found, list->rend()) - 1));
    list = std::move(next);
}

void MonoController::Run(const List& list, const char* which) {
    const List snapshot = list;
    for (const auto& action : *snapshot)
        if (action.alive()) SafeCall(which, action);
}

void MonoController::Start() { gameObject().world().DontDestroyOnLoad(gameObject()); }
void MonoController::Update() { Run(updateEvent_, "MonoController.update"); }
void MonoController::OnDestroy() { Run(destoryEvent_, "MonoController.destory"); }

// A phone rarely delivers a quit; a pause is the last sure moment to save, so it runs the quit list.
void MonoController::OnApplicationPause(bool paused) {
    if (paused) Run(applicationQuitEvent_, "MonoController.pause");
}
void MonoController::OnApplicationQuit() { Run(applicationQuitEvent_, "MonoController.quit"); }

}  // namespace net::quillfen

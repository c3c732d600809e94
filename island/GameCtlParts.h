#pragma once
// What the files of GameCtl (GameCtl.cpp, GameCtlTouch.cpp) share: short ways to the stage scene,
// to a block's controller and to the block lists.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "island/IslandController.h"
#include "island/IslandData.h"
#include "island/StageSceneCtl.h"

namespace gamectl_parts {
inline StageSceneCtl* Scene() { return StageSceneCtl::Instance.get(); }
inline engine::Transform* ContainerOf(const engine::Ref<engine::GameObject>& r) { return r ? &r->transform() : nullptr; }
inline IslandController* Ctl(const std::shared_ptr<IslandData>& d) { return d ? d->controller.get() : nullptr; }
inline bool Contains(const std::vector<std::shared_ptr<IslandData>>& list, const std::shared_ptr<IslandData>& d) {
    return std::find(list.begin(), list.end(), d) != list.end();
}
inline void Erase(std::vector<std::shared_ptr<IslandData>>& list, const std::shared_ptr<IslandData>& d) {
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
}
}  // namespace gamectl_parts

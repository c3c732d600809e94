/*
 * Keeps one editor island and passes cell edits to its controller. LoadMap clears the old island
 * before it creates a MapMaker one; ChangeIslandItem calls LoadMap itself when there is nothing to
 * edit.
 */
#include "island/PreviewIslandController.h"

#include "engine/core/ComponentRegistry.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"
#include "island/IslandGrid.h"

QF_REGISTER_COMPONENT(PreviewIslandController);

engine::Ref<PreviewIslandController> PreviewIslandController::Instance;

void PreviewIslandController::Awake() { Instance = engine::Ref<PreviewIslandController>(this); }

void PreviewIslandController::OnDestroy() {
    // When a newer preview has taken Instance over, the older one leaves it alone.
    if (Instance.get() == this || !Instance) Instance.reset();
}

void PreviewIslandController::LoadMap(const IntGrid& data) {
    if (islandData)
        if (IslandController* old = islandData->controller.get()) old->ClearIsland();
    islandData = IslandCreater::Instance().CreateIsland(data, &transform(), engine::Vec3::Zero(), IslandType::MapMaker);
}

void PreviewIslandController::ChangeIslandItem(int i, int j, int value) {
    // The controller is tested too, since the record can still be held when its controller is
    // gone.
    if (!islandData || !islandData->controller) LoadMap(IslandGrid::EmptyFrame());
    if (IslandController* c = islandData->controller.get()) c->ChangeIslandItem(i, j, value);
}

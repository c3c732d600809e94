/*
 * Turns a grid into a placed island object with an initialised controller, and returns the record
 * through which the stage reaches both.
 */
#include "island/IslandCreater.h"

#include "engine/core/GameObject.h"
#include "island/IslandController.h"

std::shared_ptr<IslandData> IslandCreater::CreateIsland(const IntGrid& sourceData, engine::Transform* container, engine::Vec3 createPos,
                                                        IslandType type, int islandId) {
    // Only -1 advances the counter: with id at 1, -1 yields 2, while an explicit 7 is used as it
    // is and leaves id at 1.
    const int number = islandId == -1 ? GetIslandID() : islandId;
    auto grid = std::make_shared<IntGrid>(sourceData);
    engine::GameObject& obj = engine::GameObject::Create("island" + std::to_string(number), container);
    obj.transform().setPosition(createPos);
    auto& controller = obj.AddComponent<IslandController>();
    // Asynchronous except for the editor, which builds its islands at once.
    controller.InitIsland(grid, type, number, true);
    auto record = std::make_shared<IslandData>();
    record->id = number;
    // Taken from the controller after InitIsland, so record and controller hold the same grid.
    record->sourceData = controller.islandData;
    record->islandObj = engine::Ref<engine::GameObject>(&obj);
    record->controller = engine::Ref<IslandController>(&controller);
    record->type = type;
    return record;
}

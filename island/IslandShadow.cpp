/*
 * Draws a held block's shadow as flat boxes under one root object and keeps that root below the
 * block. Cast builds the boxes once in the block's local layout, and LateUpdate then copies the
 * block's pose to the root, so the boxes need no updates of their own.
 */
#include "island/IslandShadow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/Material.h"
#include "island/IslandController.h"
#include "island/IslandGrid.h"

QF_REGISTER_COMPONENT(IslandShadow);

void IslandShadow::Awake() { EnableUpdate(); }

IslandShadow* IslandShadow::Cast(IslandController& held, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("HeldBlockShadow", parent);
    auto& shadow = root.AddComponent<IslandShadow>();
    // Has to be set before the LateUpdate call below, which destroys the shadow when it finds no
    // block.
    shadow.island = engine::Ref<IslandController>(&held);
    for (const GridPos& c : IslandGrid::Cells(held.GetIslandData())) {
        engine::GameObject& cell = engine::GameObject::Create("Shadow", &root.transform());
        cell.transform().setLocalPosition(IslandGrid::CellLocalPosition(c.i, c.j, held.isize, held.jsize));
        auto& box = cell.AddComponent<engine::BoxRenderer>();
        box.size = {2.0f, 0.02f, 2.0f};
        box.material().color = engine::Color(0.05f, 0.12f, 0.25f, 0.45f);
        box.sortingOrder = -5;  // on the sea, under every island
    }
    // Places the shadow at once, so it does not sit at the parent's origin until the first regular
    // LateUpdate.
    shadow.LateUpdate();
    return &shadow;
}

void IslandShadow::LateUpdate() {
    IslandController* held = island.get();
    if (!held || held->isDestroying()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    const engine::Transform& t = held->transform();
    const engine::Vec3 p = t.position();
    // Only x and z follow the block; the height stays at seaHeight however high the block is
    // lifted.
    transform().setPosition({p.x, seaHeight, p.z});
    transform().setRotation(t.rotation());
    // The block's world scale goes into a local scale, so the sizes agree only while the shadow's
    // parent is itself unscaled.
    transform().setLocalScale(t.lossyScale());
}

/*
 * Keeps the current HUD in one shared slot as a component reference, and casts it to StageHud on
 * each lookup.
 */
#include "island/StageHud.h"

engine::Ref<engine::Component>& StageHud::Slot() {
    static engine::Ref<engine::Component> slot;
    return slot;
}

void StageHud::Register(engine::Component& hud) { Slot() = engine::Ref<engine::Component>(&hud); }

void StageHud::Unregister(engine::Component& hud) {
    // A HUD that was already replaced must not clear its successor's registration.
    if (Slot().get() == &hud) Slot().reset();
}

StageHud* StageHud::Current() {
    engine::Component* c = Slot().get();
    return c && !c->isDestroying() ? dynamic_cast<StageHud*>(c) : nullptr;
}

#include "island/IslandLayers.h"

#include <string>

#include "engine/physics/Layers.h"

namespace {
int Named(const char* name, int fallbackIndex) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer >= 0) return layer;
    engine::Layers::Define(fallbackIndex, name);
    return fallbackIndex;
}
}  // namespace

int IslandLayers::Ground() { return Named("Ground", 8); }
int IslandLayers::Island() { return Named("Island", 9); }
int IslandLayers::WallMargin() { return Named("WallMargin", 10); }

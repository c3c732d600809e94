#include "puzzle/PuzzleLayers.h"

#include "engine/physics/Layers.h"

namespace {
int Named(const char* name, int fallbackIndex) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer >= 0) return layer;
    engine::Layers::Define(fallbackIndex, name);
    return fallbackIndex;
}
}  // namespace

// Ground shares its number with the island mode's ground so both modes name the same layer.
int PuzzleLayers::Ground() { return Named("Ground", 8); }
int PuzzleLayers::Car() { return Named("Car", 11); }
int PuzzleLayers::TouchPlan() { return Named("TouchPlan", 12); }

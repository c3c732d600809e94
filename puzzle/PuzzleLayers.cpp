#include "puzzle/PuzzleLayers.h"

#include "engine/physics/Layers.h"

// Ground shares its number with the island mode's ground so both modes name the same layer.
int PuzzleLayers::Ground() { return engine::Layers::NameOrDefine("Ground", 8); }
int PuzzleLayers::Car() { return engine::Layers::NameOrDefine("Car", 11); }
int PuzzleLayers::TouchPlan() { return engine::Layers::NameOrDefine("TouchPlan", 12); }

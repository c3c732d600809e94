/*
 * Resolves the three layer names through engine::Layers, passing 8, 9 and 10 as fallback numbers.
 */
#include "island/IslandLayers.h"

#include "engine/physics/Layers.h"

int IslandLayers::Ground() { return engine::Layers::NameOrDefine("Ground", 8); }
int IslandLayers::Island() { return engine::Layers::NameOrDefine("Island", 9); }
int IslandLayers::WallMargin() { return engine::Layers::NameOrDefine("WallMargin", 10); }

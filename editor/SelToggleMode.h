#pragma once
// The layer of a stage the map maker is painting.
#include <cstdint>

enum class SelToggleMode : int32_t { Map = 0, InitIsland = 1, Blocks = 2 };

#pragma once
// An island's role, which also picks its look and the side of the units standing on it; the
// stand places on a cell; the sides of a cell's wall colliders.
#include <cstdint>

enum class IslandType : int32_t {
    Player = 0,
    Enemy = 1,
    Resource = 2,
    Target = 3,
    DragIsland = 4,
    Block = 5,
    TouchIslandResource = 6,
    TouchIslandEnemy = 7,
    TouchIslandPlayer = 8,
    TouchPosIsland = 9,
    MapMaker = 10,
};

enum class IslandPos : int32_t { lt = 0, lb = 1, rt = 2, rb = 3, center = 4, airCenter = 5 };

enum class IslandItemColliderType : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Center = 4 };

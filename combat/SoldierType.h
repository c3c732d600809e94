#pragma once
// The kind of an island-mode unit (its `armType`) and how the fight manager picks a target.
#include <cstdint>

enum class SoldierType : int32_t { None = 0, Soldier = 1, Monster = 2, Resource = 3, Hero = 4 };

enum class FindTargetType : int32_t { Nearest = 0 };

#pragma once
// The puzzle battle's colours, one list for its panels, numbers and fighters.
#include "engine/core/Math.h"

namespace BattleLook {
inline constexpr engine::Color White = engine::Color::White();
inline constexpr engine::Color RewardGold = engine::Color::RGBA8(0xF2, 0xB6, 0x40);
inline constexpr engine::Color PlayerBlue = engine::Color::RGBA8(0x4A, 0x90, 0xE2);
inline constexpr engine::Color EnemyRed = engine::Color::RGBA8(0xD9, 0x49, 0x3E);
inline constexpr engine::Color BarBack = engine::Color::RGBA8(0x3A, 0x2A, 0x1E);
}  // namespace BattleLook

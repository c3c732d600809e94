#pragma once
// The two "not enough" tips with an icon, the same in both modes.
#include <cstdint>

enum class IconTipsType : int32_t { NoGold = 0, NoDiamond = 1 };

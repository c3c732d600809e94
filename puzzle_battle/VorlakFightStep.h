#pragma once
// The outcome of one turn of the puzzle battle (numbering binding).
#include <cstdint>

enum class VorlakFightStep : int32_t { Normal = 0, Win = 1, Lose = 2 };

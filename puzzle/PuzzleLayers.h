#pragma once
// The object layers the puzzle board relies on: block cells lie on "Ground", board cells on
// "Car", and the finger plane on "TouchPlan". Each is defined on first use when nothing has named
// it yet, so the ray casts and the templates agree on the numbers.
#include <cstdint>

class PuzzleLayers {
public:
    static int Ground();
    static int Car();
    static int TouchPlan();
    static uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

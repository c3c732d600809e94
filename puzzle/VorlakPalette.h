#pragma once
// The puzzle board's colours, in one place.
#include "engine/core/Math.h"

namespace VorlakPalette {
inline engine::Color BoardCell() { return engine::Color::RGBA8(0xCF, 0xE3, 0xF2); }
inline engine::Color BoardCellDim() { return engine::Color::RGBA8(0x9A, 0xA3, 0xAD); }
inline engine::Color Table() { return engine::Color::RGBA8(0x8A, 0x5A, 0x34); }
inline engine::Color Fits() { return engine::Color::RGBA8(0x4C, 0xB0, 0x5A, 200); }
inline engine::Color Blocked() { return engine::Color::RGBA8(0xD9, 0x49, 0x3E, 200); }
// A block's colour from its picture: every shape family draws its variants from this list.
engine::Color BlockColor(int pictureID);
}  // namespace VorlakPalette

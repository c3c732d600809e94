#pragma once
// The puzzle board's colours, in one place.
#include "engine/core/Math.h"

namespace VorlakPalette {
inline engine::Color BoardCell() { return engine::Color::RGBA8(0xCF, 0xE3, 0xF2); }
inline engine::Color BoardCellDim() { return engine::Color::RGBA8(0x9A, 0xA3, 0xAD); }
inline engine::Color Table() { return engine::Color::RGBA8(0x8A, 0x5A, 0x34); }
// The landing markers: a lime and a near-black crimson that no block colour comes close to, so a
// marker never reads as a block (the board cells' prefab carries the same two).
inline engine::Color Fits() { return engine::Color::RGBA8(0xA8, 0xFF, 0x3E, 217); }
inline engine::Color Blocked() { return engine::Color::RGBA8(0x3A, 0x07, 0x14, 184); }
// A block's colour from its picture: every shape family draws its variants from this list.
engine::Color BlockColor(int pictureID);
}  // namespace VorlakPalette

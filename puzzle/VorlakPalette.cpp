/*
 * Maps a picture number onto a fixed list of eight block colours.
 */
#include "puzzle/VorlakPalette.h"

#include <array>

namespace VorlakPalette {

engine::Color BlockColor(int pictureID) {
    static const std::array<engine::Color, 8> kColors = {
        engine::Color::RGBA8(0xF5, 0x92, 0x2F), engine::Color::RGBA8(0x4A, 0x90, 0xE2),
        engine::Color::RGBA8(0x4C, 0xB0, 0x5A), engine::Color::RGBA8(0xF2, 0xB6, 0x40),
        engine::Color::RGBA8(0x96, 0x64, 0xC8), engine::Color::RGBA8(0xD9, 0x49, 0x3E),
        engine::Color::RGBA8(0x3D, 0xC1, 0xC8), engine::Color::RGBA8(0xE8, 0x6A, 0xA8),
    };
    // Negative numbers must stop here, because the cast to size_t would make them huge. From 8 on
    // the list repeats, so 9 gives entry 1.
    if (pictureID <= 0) return kColors[0];
    return kColors[static_cast<size_t>(pictureID) % kColors.size()];
}

}  // namespace VorlakPalette

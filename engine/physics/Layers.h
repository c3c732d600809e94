#pragma once
// Names of the 32 object layers and masks built from them. The engine names 0 "Default",
// 2 "Ignore Raycast" and 5 "UI"; the game defines its own (Ground, Island, Car, ...) at start-up.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAll = 0xffffffffu;
    // The default ray cast mask: every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycast = ~(1u << 2);

    // Names layer `index`; false (and a log line) for an index outside 0..31.
    static bool Define(int index, std::string name);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // The layer named `name`; names `fallbackIndex` so when nothing has that name yet.
    static int NameOrDefine(std::string_view name, int fallbackIndex);
    static std::string_view LayerToName(int index);
    // Bits of the named layers; unknown names are logged and left out.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static bool InMask(int layer, uint32_t mask) { return layer >= 0 && layer < kCount && (mask >> layer) & 1u; }

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine

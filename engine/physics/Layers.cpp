/*
 * Keeps one table of layer names shared by the whole program and converts between names, indices
 * and bit masks. Lookups scan the table from index 0, and an empty string marks a layer without a
 * name.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::Names() {
    // Built on the first call, so it is ready even when used during static initialisation.
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        n[0] = "Default";
        n[2] = "Ignore Raycast";
        n[5] = "UI";
        return n;
    }();
    return names;
}

bool Layers::Define(int index, std::string name) {
    if (index < 0 || index >= kCount) {
        Log::Error("Layers: index " + std::to_string(index) + " is outside 0..31");
        return false;
    }
    // Replaces any earlier name. If two layers share a name, lookups find the lower index.
    Names()[index] = std::move(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

int Layers::NameOrDefine(std::string_view name, int fallbackIndex) {
    const int layer = NameToLayer(name);
    if (layer >= 0) return layer;
    Define(fallbackIndex, std::string(name));
    return fallbackIndex;
}

std::string_view Layers::LayerToName(int index) {
    if (index < 0 || index >= kCount) return {};
    // The view points into the table, so redefining this layer can invalidate it.
    return Names()[index];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        const int i = NameToLayer(name);
        if (i < 0) Log::Error("Layers: no layer named \"" + std::string(name) + "\"");
        else mask |= 1u << i;
    }
    return mask;
}

}  // namespace engine

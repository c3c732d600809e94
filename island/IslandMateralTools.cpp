/*
 * Loads three base materials and builds from them tinted copies, keyed by colour or by tile shape,
 * that are handed out as shared pointers. Init fills the maps and the marker materials through
 * LoadBase and ColorOf; the getters afterwards only look things up. Because callers receive the
 * shared object itself, changing a handed-out material changes everything drawn with it, which is
 * how the emission call works.
 */
#include "island/IslandMateralTools.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

using engine::Color;

namespace {
// Init builds one normal and one selected material per entry, and GetIslandMaterial looks colours
// up with at(), so a colour used there but absent here would throw.
constexpr IslandMaterialColor kColors[] = {IslandMaterialColor::red,   IslandMaterialColor::yellow, IslandMaterialColor::blue,
                                           IslandMaterialColor::green, IslandMaterialColor::grey,   IslandMaterialColor::orange,
                                           IslandMaterialColor::purple};
}

Color IslandMateralTools::ColorOf(IslandMaterialColor c, bool selected) {
    Color base;
    switch (c) {
        case IslandMaterialColor::blue: base = Color::RGBA8(74, 150, 232); break;
        case IslandMaterialColor::green: base = Color::RGBA8(102, 190, 92); break;
        case IslandMaterialColor::grey: base = Color::RGBA8(150, 152, 150); break;
        case IslandMaterialColor::orange: base = Color::RGBA8(236, 150, 60); break;
        case IslandMaterialColor::purple: base = Color::RGBA8(150, 100, 200); break;
        case IslandMaterialColor::red: base = Color::RGBA8(214, 78, 70); break;
        case IslandMaterialColor::yellow: base = Color::RGBA8(238, 204, 70); break;
    }
    // With selected set, each channel moves 35% of its way to white: red's 214 becomes about 228,
    // its 78 about 140.
    if (!selected) return base;
    // The held look: the same hue, lifted toward white.
    return Color::Lerp(base, Color::White(), 0.35f);
}

// Never returns null: a failed load is logged and replaced by a new plain material in the fallback
// colour, so Init can dereference the result unchecked.
IslandMateralTools::MaterialPtr IslandMateralTools::LoadBase(const std::string& path, Color fallback) const {
    auto& res = engine::Resources::Get();
    // The loader for Material is registered on demand, before the first Load that needs it.
    if (!res.HasLoader(typeid(engine::Material))) engine::Material::RegisterLoader();
    if (auto m = res.Load<engine::Material>(path)) return m;
    engine::Log::Error("找不到岛屿材质 " + path + "，使用默认颜色");
    return std::make_shared<engine::Material>(fallback);
}

void IslandMateralTools::Init() {
    normalIsland = LoadBase(normalIslandPath, Color::White());
    selIsland = LoadBase(selIslandPath, Color::White());
    // Copies the base before tinting, so the base and the other copies keep their own colour.
    // Channels are multiplied: a base of 0.5 under a tint of 0.6 gives 0.3, and a white tint
    // leaves the base as it is.
    auto copy = [](const MaterialPtr& base, Color tint) {
        auto m = std::make_shared<engine::Material>(*base);
        m->color = {base->color.r * tint.r, base->color.g * tint.g, base->color.b * tint.b, base->color.a * tint.a};
        return m;
    };
    for (auto t : {IslandMaterialType::Corner, IslandMaterialType::Edge, IslandMaterialType::InsideCorner}) {
        normalIslands[t] = copy(normalIsland, Color::White());
        selIslands[t] = copy(selIsland, Color::White());
    }
    for (auto c : kColors) {
        normalOneblockMaterial[c] = copy(normalIsland, ColorOf(c, false));
        selOneblockMaterial[c] = copy(selIsland, ColorOf(c, true));
    }
    // Both marker materials are separate copies of one loaded base, since each gets its own
    // colour. Here the colour is replaced outright, alpha included, not multiplied as in the
    // copies above.
    const MaterialPtr marker = LoadBase(islandPosMaterialPath, Color::White());
    allowMaterial = std::make_shared<engine::Material>(*marker);
    // A lime and a near-black crimson: the red of enemy blocks must never hide a "no" under it.
    allowMaterial->color = Color(0.66f, 1.0f, 0.24f, 0.7f);
    notAllowMaterial = std::make_shared<engine::Material>(*marker);
    notAllowMaterial->color = Color(0.23f, 0.03f, 0.08f, 0.78f);
}

// Touch types and MapMaker take the selected set, the placed types the normal one. The lookups use
// at(), so calling this before Init has filled the maps throws, whereas the two shape getters
// below return nullptr for a missing key.
IslandMateralTools::MaterialPtr IslandMateralTools::GetIslandMaterial(IslandType type, bool) const {
    auto normal = [&](IslandMaterialColor c) { return normalOneblockMaterial.at(c); };
    auto sel = [&](IslandMaterialColor c) { return selOneblockMaterial.at(c); };
    switch (type) {
        case IslandType::Player: return normal(IslandMaterialColor::blue);
        case IslandType::Enemy: return normal(IslandMaterialColor::red);
        case IslandType::Resource: return normal(IslandMaterialColor::grey);
        // Block cells load tiles too; without a material they would draw white.
        case IslandType::Block: return normal(IslandMaterialColor::grey);
        case IslandType::TouchIslandResource: return sel(IslandMaterialColor::grey);
        case IslandType::TouchIslandEnemy: return sel(IslandMaterialColor::red);
        case IslandType::TouchIslandPlayer: return sel(IslandMaterialColor::blue);
        case IslandType::MapMaker: return sel(IslandMaterialColor::yellow);
        default: return nullptr;
    }
}

IslandMateralTools::MaterialPtr IslandMateralTools::GetNormalIslandMaterials(IslandMaterialType type) const {
    auto it = normalIslands.find(type);
    return it == normalIslands.end() ? nullptr : it->second;
}

IslandMateralTools::MaterialPtr IslandMateralTools::GetSelIslandMaterials(IslandMaterialType type) const {
    auto it = selIslands.find(type);
    return it == selIslands.end() ? nullptr : it->second;
}

engine::GameObject* IslandMateralTools::GetCorrectPosObject(engine::Transform* parent) const {
    return engine::Instantiate(correctPosPath, parent);
}

// Writes into the one normal blue material, so no cell has to be visited. The selected blue is a
// separate copy and keeps its own emission.
void IslandMateralTools::ChangePlayerIslandEmission(Color color) {
    normalOneblockMaterial.at(IslandMaterialColor::blue)->emission = color;
}

/*
 * Loads a material for each soldier model and side in Init; GetMaterial is then a plain table
 * lookup that hands out shared pointers.
 */
#include "combat/SolderMaterialTools.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace {
// Model 1 with "red" gives FBX/person/Soldier001/soldier_red, model 2 gives
// FBX/person/Soldier002/soldier002_red. The fixed "00" suits single-digit models only.
std::string Path(int model, const char* side) {
    const std::string n = "00" + std::to_string(model);
    // The first model's files carry no number of their own.
    const std::string file = model == 1 ? std::string("soldier_") + side : "soldier" + n + "_" + side;
    return "FBX/person/Soldier" + n + "/" + file;
}
int SideIndex(IslandType t) {
    switch (t) {
        case IslandType::Player: return 0;
        case IslandType::Enemy: return 1;
        case IslandType::Resource: return 2;
        default: return -1;
    }
}
}  // namespace

void SolderMaterialTools::Init() {
    engine::Material::RegisterLoader();
    // The order must match SideIndex, because both number the same column of the table.
    static const char* kSides[3] = {"blue", "red", "grey"};
    for (int m = 1; m <= 6; ++m)
        for (int s = 0; s < 3; ++s) materials_[m - 1][s] = engine::Resources::Get().Load<engine::Material>(Path(m, kSides[s]));
}

std::shared_ptr<engine::Material> SolderMaterialTools::GetMaterial(int model, IslandType type) const {
    const int s = SideIndex(type);
    if (model < 1 || model > 6 || s < 0) return nullptr;
    return materials_[model - 1][s];
}

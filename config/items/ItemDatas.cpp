/*
 * Loads the corner table and finds a piece name in two scans: first the corner by its text, then
 * the neighbour pattern within it.
 */
#include "config/items/ItemDatas.h"

#include "config/core/Constances.h"
#include "config/core/TableLoader.h"

void ItemDatas::Init() { itemDatas_ = TableLoader::LoadList<ItemData>(Constances::ItemDatas_ModeJsonPath); }

std::string_view ItemDatas::NameOf(PosName pos) {
    switch (pos) {
        case PosName::lt: return "lt";
        case PosName::rt: return "rt";
        case PosName::lb: return "lb";
        case PosName::rb: return "rb";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

std::string ItemDatas::GetPosPrefabName(PosName pos, int value) const {
    const std::string_view name = NameOf(pos);
    for (const auto& corner : itemDatas_) {
        if (corner.pos != name) continue;
        for (const auto& piece : corner.data)
            if (piece.value == value) return piece.name;
        // The first row for a corner decides; a later row with the same pos is not searched.
        return {};
    }
    return {};
}

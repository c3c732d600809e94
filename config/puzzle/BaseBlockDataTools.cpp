/*
 * Loads the block shapes, resolves each one's picture list into ids and paths through the item
 * catalog, and indexes the shapes by id. It also picks random shapes and collects group values.
 */
#include "config/puzzle/BaseBlockDataTools.h"

#include <algorithm>

#include "config/core/Constances.h"
#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "config/items/GameItemTools.h"
#include "engine/core/Random.h"

void BaseBlockDataTools::Init() {
    const std::string path = Constances::BaseBlockDataTools_BaseDataJsonPath;
    items_ = TableLoader::LoadList<BaseBlockDataItem>(path);
    for (auto& item : items_) BuildPictures(item, path + ": 方块 " + std::to_string(item.id));
    index_.Build(items_, [](const BaseBlockDataItem& b) { return b.id; });
}

void BaseBlockDataTools::BuildPictures(BaseBlockDataItem& item, std::string_view where,
                                       std::vector<std::string>* problems) {
    const auto pieces = ParseTools::Split(item.PicID, ',');
    // Both lists get all their slots up front, so index i means the same variant in each. With 7
    // in the catalog, "7,,x" gives ids {7,0,0}, and only x is reported.
    item.picIDs.assign(pieces.size(), 0);
    item.picPaths.assign(pieces.size(), std::string());
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (ParseTools::Trim(pieces[i]).empty()) continue;
        const auto id = ParseTools::ParseInt(pieces[i]);
        if (!id) {
            std::string line = std::string(where) + ": PicID 项 \"" + pieces[i] + "\" 不是数字, 已忽略";
            if (problems) problems->push_back(std::move(line));
            else engine::Log::Error(line);
            continue;
        }
        item.picIDs[i] = *id;
        // An id missing from the catalog stays in picIDs while its path is empty.
        item.picPaths[i] = GameItemTools::Instance().GetPrefabPathByID(*id);
    }
}

const BaseBlockDataItem* BaseBlockDataTools::GetRandomBaseBlockDataItem() const {
    if (items_.empty()) return nullptr;
    // The size is passed as the upper bound, which relies on Range excluding it; the result is
    // used unchecked.
    return &items_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items_.size())))];
}

std::vector<int> BaseBlockDataTools::GetAllGroupIds() const {
    std::vector<int> groups;
    // The linear search keeps first-seen order: groups 3, 1, 3 give {3,1}.
    for (const auto& item : items_)
        if (std::find(groups.begin(), groups.end(), item.group) == groups.end()) groups.push_back(item.group);
    return groups;
}

/*
 * Loads the base boards, sorts them by StarValue, parses their shape groups and indexes them by
 * id. The star lookup depends on that sort, and the random group choice on the parsed carBlocks.
 */
#include "config/puzzle/CarDataTools.h"

#include <algorithm>

#include "config/core/Constances.h"
#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "engine/core/Random.h"
#include "framework/debug/DebugTools.h"

void CarDataTools::Init() {
    const std::string path = Constances::CarDataTools_cardataJsonPath;
    items_ = TableLoader::LoadList<CarDataItem>(path);
    // GetCarDataItemByStarNum stops at the first board above the total, so it needs ascending
    // order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const CarDataItem& a, const CarDataItem& b) { return a.StarValue < b.StarValue; });
    for (auto& board : items_) board.carBlocks = ParseGroups(board.GroupBaseID, path + ": 底板 " + std::to_string(board.id));
    // Must follow the sort, which moves the boards the index refers to. Among duplicate ids, the
    // lowest StarValue is therefore found.
    index_.Build(items_, [](const CarDataItem& c) { return c.id; });
}

std::vector<std::vector<int>> CarDataTools::ParseGroups(std::string_view text, std::string_view where,
                                                        std::vector<std::string>* problems) {
    std::vector<std::vector<int>> groups;
    for (const auto& piece : ParseTools::Split(text, ';')) {
        if (ParseTools::Trim(piece).empty()) continue;
        std::vector<int> group;
        for (const auto& part : ParseTools::Split(piece, ',')) {
            if (ParseTools::Trim(part).empty()) continue;
            if (auto id = ParseTools::ParseInt(part)) {
                group.push_back(*id);
            } else {
                std::string line = std::string(where) + ": GroupBaseID 项 \"" + part + "\" 不是数字, 已忽略";
                if (problems) problems->push_back(std::move(line));
                else engine::Log::Error(line);
            }
        }
        // Dropping groups left without ids means GetRandomBlockGroup has no empty group to return:
        // "x;5" gives [[5]].
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

const std::vector<int>* CarDataTools::GetRandomBlockGroup(int id) const {
    const CarDataItem* board = GetCarDataItem(id);
    if (!board || board->carBlocks.empty()) return nullptr;
    return &board->carBlocks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(board->carBlocks.size())))];
}

const CarDataItem* CarDataTools::GetCarDataItemByStarNum(int starNum) const {
    if (items_.empty()) return nullptr;
    const CarDataItem* found = nullptr;
    for (const auto& board : items_) {
        // With StarValues 0, 10, 10 and 20, a total of 15 stops at 20 and keeps the second 10.
        if (board.StarValue > starNum) break;
        found = &board;
    }
    if (!found) {
        net::quillfen::DebugTools::LogError("星级总数 " + std::to_string(starNum) + " 低于所有底板, 使用最低的底板");
        // The front board is the lowest because of the sort in Init.
        found = &items_.front();
    }
    return found;
}

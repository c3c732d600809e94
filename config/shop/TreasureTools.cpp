/*
 * Turns each chest's text into weighted entries at loading and draws rewards from them. A draw
 * sums the weights, takes a random number up to that sum and walks the running total to the entry
 * it falls in. The distinct-reward count follows the same rules as the draw, so a change to
 * PickIndex has to be carried over there.
 */
#include "config/shop/TreasureTools.h"

#include <random>
#include <set>

#include "config/core/Constances.h"
#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "config/items/GameItemTools.h"
#include "engine/core/Random.h"

void TreasureTools::Init() {
    const std::string path = Constances::TreasureTools_TreasureJsonPath;
    treasureItems_ = TableLoader::LoadList<TreasureItem>(path);
    for (auto& t : treasureItems_)
        t.treasureRandomItems = ParseValue(t.value, path + ": 宝箱 " + std::to_string(t.id));
    index_.Build(treasureItems_, [](const TreasureItem& t) { return t.id; });
}

std::vector<TreasureRandomItem> TreasureTools::ParseValue(std::string_view value, std::string_view where,
                                                          std::vector<std::string>* problems) {
    auto report = [&](std::string what) {
        what = std::string(where) + ": " + what;
        if (problems) problems->push_back(std::move(what));
        else engine::Log::Error(what);
    };
    std::vector<TreasureRandomItem> items;
    // A blank value is a chest without entries, not a mistake, so nothing is reported.
    if (ParseTools::Trim(value).empty()) return items;
    for (const auto& piece : ParseTools::Split(value, ';')) {
        const auto parts = ParseTools::Split(piece, ',');
        std::optional<int> n[3];
        // Slots for missing or unreadable parts stay empty and fail the check below; parts after
        // the third are not looked at.
        for (size_t i = 0; i < 3 && i < parts.size(); ++i) n[i] = ParseTools::ParseInt(parts[i]);
        if (!n[0] || !n[1] || !n[2]) {
            report("奖励 \"" + piece + "\" 应为 物品ID,权重,数量, 已忽略");
            continue;
        }
        if (*n[1] < 0) {
            report("奖励 \"" + piece + "\" 的权重为负, 按 0 处理");
            n[1] = 0;
        }
        items.push_back({*n[0], *n[1], *n[2]});
    }
    return items;
}

// Summed in 64 bits because several large int weights could overflow an int.
int64_t TreasureTools::TotalWeight(const std::vector<TreasureRandomItem>& items) {
    int64_t total = 0;
    for (const auto& i : items) total += std::max(0, i.weight);
    return total;
}

// With weights 10 and 30 the total is 40: r from 0 to 10 picks index 0, and 11 to 40 picks index
// 1.
std::optional<size_t> TreasureTools::PickIndex(const std::vector<TreasureRandomItem>& items, int64_t r) {
    const int64_t total = TotalWeight(items);
    if (total <= 0 || r < 0 || r > total) return std::nullopt;
    int64_t running = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        running += std::max(0, items[k].weight);
        if (r <= running) return k;
    }
    return std::nullopt;
}

std::optional<ReportRewardItem> TreasureTools::GetRandomTreasure(int treasureItemID) const {
    const TreasureItem* chest = GetTreasureItem(treasureItemID);
    if (!chest) return std::nullopt;
    const int64_t total = TotalWeight(chest->treasureRandomItems);
    if (total <= 0) return std::nullopt;
    // Both ends are inclusive, matching the range PickIndex accepts.
    const int64_t r = std::uniform_int_distribution<int64_t>(0, total)(engine::Random::Engine());
    const auto k = PickIndex(chest->treasureRandomItems, r);
    if (!k) return std::nullopt;
    const auto& entry = chest->treasureRandomItems[*k];
    ReportRewardItem reward;
    reward.itemId = entry.id;
    reward.num = entry.num;
    // An id without a catalog entry still yields a reward; only gameItem stays empty.
    if (const GameItem* item = GameItemTools::Instance().GetGameItemByID(entry.id)) reward.gameItem = *item;
    return reward;
}

int TreasureTools::GetDistinctRewardCount(int treasureItemID) const {
    const TreasureItem* chest = GetTreasureItem(treasureItemID);
    if (!chest) return 0;
    std::set<std::pair<int, int>> outcomes;
    const auto& items = chest->treasureRandomItems;
    // Index 0 counts even at weight 0, because r = 0 satisfies r <= 0 there: weights 0 and 5 give
    // two possible winners.
    for (size_t k = 0; k < items.size(); ++k) {
        // An entry after the first with weight 0 never wins.
        if (k == 0 || items[k].weight > 0) outcomes.insert({items[k].id, items[k].num});
    }
    return TotalWeight(items) > 0 ? static_cast<int>(outcomes.size()) : 0;
}

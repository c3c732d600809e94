/*
 * Turns the tables' unit texts into records paired with counts. Each parser splits the text,
 * checks the numbers, looks the id up in the monster or army table and copies the row found.
 * Problems go through one reporter, and parsing carries on with the next piece where there is a
 * list.
 */
#include "config/army/IslandUnitParser.h"

#include <algorithm>

#include "config/army/ArmyDatas.h"
#include "config/army/MonsterDatas.h"
#include "config/core/ParseTools.h"
#include "engine/core/Log.h"

namespace {
// Collected problems are not logged as well; the caller that passes a list decides what to do with
// them.
void Report(IslandUnitParser::Problems* problems, std::string_view where, const std::string& what) {
    std::string line = std::string(where) + ": " + what;
    if (problems) problems->push_back(std::move(line));
    else engine::Log::Error(line);
}
}  // namespace

std::vector<IslandMonsterData> IslandUnitParser::ParseGuards(std::string_view text, std::string_view where,
                                                             Problems* problems) {
    std::vector<IslandMonsterData> units;
    // Blank text means no guards and is no error, so it returns without a message.
    if (ParseTools::Trim(text).empty()) return units;
    for (const auto& piece : ParseTools::Split(text, ':')) {
        const auto parts = ParseTools::Split(piece, ',');
        const auto id = ParseTools::ParseInt(parts[0]);
        // Fields after the second are ignored, so "101,2,9" reads as two of 101. A missing count
        // stays empty and is rejected below, while a count of 0 is accepted.
        const auto count = parts.size() >= 2 ? ParseTools::ParseInt(parts[1]) : std::nullopt;
        if (!id || !count || *count < 0) {
            Report(problems, where, "单位配置 \"" + piece + "\" 格式错误 (应为 怪物ID,数量), 已忽略");
            continue;
        }
        const MonsterData* monster = MonsterDatas::Instance().GetMonster(*id);
        if (!monster) {
            Report(problems, where, "怪物 " + std::to_string(*id) + " 不存在, 已忽略");
            continue;
        }
        // Repeated ids are not merged here: "101,2:101,3" gives two entries.
        units.push_back({*monster, *count});
    }
    return units;
}

std::vector<IslandMonsterData> IslandUnitParser::ParseIslandMonsters(std::string_view monsterID,
                                                                     std::string_view where, Problems* problems) {
    std::vector<IslandMonsterData> units;
    const auto entries = ParseTools::Split(monsterID, ',');
    // Starts at 1 to pass over the puzzle enemy: "7,101,102,101" gives 101 twice and 102 once, in
    // order of first appearance, if both exist.
    for (size_t i = 1; i < entries.size(); ++i) {
        const auto id = ParseTools::ParseInt(entries[i]);
        if (!id) {
            Report(problems, where, "monsterID 第 " + std::to_string(i + 1) + " 项 \"" + entries[i] + "\" 不是数字, 已忽略");
            continue;
        }
        // Looked for before the table, so a repeat only raises the count. An unknown id never
        // enters `units` and is therefore reported at each occurrence.
        auto same = std::find_if(units.begin(), units.end(), [&](const IslandMonsterData& u) { return u.data.ID == *id; });
        if (same != units.end()) {
            ++same->num;
            continue;
        }
        const MonsterData* monster = MonsterDatas::Instance().GetMonster(*id);
        if (!monster) {
            Report(problems, where, "怪物 " + std::to_string(*id) + " 不存在, 已忽略");
            continue;
        }
        units.push_back({*monster, 1});
    }
    return units;
}

std::optional<IslandArmyData> IslandUnitParser::ParsePlot(std::string_view entry, std::string_view where,
                                                          Problems* problems) {
    const auto parts = ParseTools::Split(entry, ':');
    const auto id = ParseTools::ParseInt(parts[0]);
    // Stricter than the guard lists: exactly two parts are needed, so "3:5:1" is rejected as a
    // whole.
    const auto count = parts.size() == 2 ? ParseTools::ParseInt(parts[1]) : std::nullopt;
    if (!id || !count || *count < 0) {
        Report(problems, where, "士兵配置 \"" + std::string(entry) + "\" 格式错误 (应为 兵种ID:数量), 已忽略");
        return std::nullopt;
    }
    const ArmyData* army = ArmyDatas::Instance().GetSoldier(*id);
    if (!army) {
        Report(problems, where, "兵种 " + std::to_string(*id) + " 不存在, 已忽略");
        return std::nullopt;
    }
    return IslandArmyData{*army, *count};
}

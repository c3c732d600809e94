#pragma once
// The unit lists written as text in the tables:
//   guards and bosses  "monsterId,count:monsterId,count"  (BlockData.monster, LevelplanItem.BossID)
//   boss-island monsters: the entries of LevelplanItem.monsterID after the first (the first is the
//   puzzle enemy), one unit per entry, equal ids gathered into one entry with their count.
// A malformed piece, a negative count or an unknown monster is dropped with a message (to the
// error log, or into `problems` when the caller collects them); the rest of the list stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/army/IslandUnitData.h"

class IslandUnitParser {
public:
    using Problems = std::vector<std::string>;

    static std::vector<IslandMonsterData> ParseGuards(std::string_view text, std::string_view where,
                                                      Problems* problems = nullptr);
    static std::vector<IslandMonsterData> ParseIslandMonsters(std::string_view monsterID, std::string_view where,
                                                              Problems* problems = nullptr);
    // "armyId:count" (a balance row's PlotList entry); nothing for a malformed entry or an unknown army.
    static std::optional<IslandArmyData> ParsePlot(std::string_view entry, std::string_view where,
                                                   Problems* problems = nullptr);
};

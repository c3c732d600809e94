#pragma once
// "Export to game tables": merges the working stages and blocks into a copy of the game's content
// (by id, the working record wins), adds a level-plan row for every working stage the level plan
// does not reach yet, and reports what each new stage borrows or still lacks. The copy is a whole
// resource store, so the game can be started on it (`--assets`), and it lives in the editor's
// folder, never over the shipped assets.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/MakeMapData.h"

class StageExporter {
public:
    struct StagePlan {
        int levelplanId = 0;
        int balancingPoint = 0;
        int bossIsland = 0;
        bool isNew = false;
    };
    struct Result {
        bool ok = false;
        std::vector<std::string> lines;  // what was done, or why not, in Chinese
        std::filesystem::path assets;    // the exported resource store
        std::map<std::string, int> stages;  // map id -> level-plan id
    };

    // `levelplan`: the rows of the game's level plan. A stage the plan already reaches keeps its
    // row; a new one takes the next id after the last row, that row's chapter, picture and rewards,
    // and the first row's fight (balancing point, boss island, bosses and monsters).
    static std::optional<StagePlan> PlanFor(const std::string& mapId, const nlohmann::ordered_json& levelplan, int newIndex);

    // Validates every working stage, then writes the copy under `exportFolder` (replacing an older
    // export). Reads the game's content from the resource store's root.
    static Result Export(const MakeMapData& data, const std::filesystem::path& exportFolder);

    // The validation context a working stage gets on export.
    static std::optional<StagePlan> PlanForWorkingStage(const MakeMapData& data, const std::string& mapId);
};

#pragma once
// The rules an island stage must keep to be playable, checked on the stage being edited before it
// is saved or exported. Each problem names its rule (for tests and highlighting) and says in
// plain Chinese what is wrong and where.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "editor/CreateStageData.h"

enum class StageRule {
    StageId,          // empty, not a whole number from 1 to kMaxStageId, or used by another stage record
    StageName,        // the stage select shows it
    MapEmpty,         // no target cell at all
    InitEmpty,        // no starting island
    InitOutsideMap,
    BlockCount,       // 2 to 6 blocks
    BlockMissing,     // listed but no record
    BlockId,          // 1, 2 or below
    BlockClan,        // neither 1 (resource) nor 2 (enemy)
    BlockEmpty,
    BlockOutsideMap,
    BlockOverlap,     // with the starting island or another block
    NotCovered,       // starting island and blocks do not fill the target
    TopRow,           // the target starts below row 6
    EdgeColumns,      // front three rows touch column 0 or 9
    GuardText,        // malformed or unknown monster
    GuardZero,        // a guard entry with count 0
    EnemyWithoutGuards,
    GuardsOverCells,
    ChangeSoldier,    // a guard's ChangeSoldierID is no army
    ArmyOverInit,     // largest starting army does not fit the starting island
};

struct StageProblem {
    StageRule rule;
    std::string message;
};

class StageValidator {
public:
    struct Context {
        // Other stages whose ids this one must not take (the working list without this stage).
        std::vector<std::string> otherStageIds;
        // The balancing point the stage will use, when known.
        std::optional<int> balancingPoint;
    };

    static constexpr long long kMaxStageId = 2147483647;

    static std::vector<StageProblem> Validate(const CreateStageData& stage, const Context& context);
    static bool HasRule(const std::vector<StageProblem>& problems, StageRule rule);
};

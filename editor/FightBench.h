#pragma once
// The map maker's test bench: soldiers and monsters placed on a field fight under the fight
// manager, so a designer can try guards against an army before building a stage around them.
// What the designer typed is parsed strictly: a row with a bad count or an unknown id is skipped
// with a message, and counts are clamped, so a typo never floods the field.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

class FightBench {
public:
    static constexpr int kMaxPerRow = 50;

    struct Row {
        int id = 0;
        int count = 0;
    };
    // Nothing (and `problem` says why) for an unparsable or unknown row; counts above the limit
    // are clamped (and said so).
    static std::optional<Row> ParseRow(const std::string& idText, const std::string& countText, bool monster, std::string& problem);

    // Soldiers stand at (x, 0, z + 5), monsters at (x, 0, z - 5), x and z whole numbers from -5 to
    // 4 (x drawn first), under `field`; all are registered with the fight manager. The number of
    // units placed.
    static int InitArmy(const std::vector<Row>& soldiers, const std::vector<Row>& monsters, engine::Transform* field);
    static void HideArmy();
    // One unit of the first army record against one of the first monster record, both slow.
    static int OneSpeedSoldier(engine::Transform* field);
};

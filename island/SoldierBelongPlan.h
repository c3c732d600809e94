#pragma once
// The schedule of a block changing sides: the guards' spots are recorded per army id they convert
// to, then the converted units appear one after the other, each on the spot of a guard it
// replaces. Pure data in and out, so the timing and the spots are checked without a scene.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"

struct BelongGuard {
    int monsterId = 0;
    engine::Vec3 initPos;
};

struct BelongEntry {
    int monsterId = 0;
    int num = 0;
};

struct AnnexSpawn {
    float delay = 0;  // seconds after the side change
    int armyId = 0;
    engine::Vec3 position;
    bool hasPosition = false;  // false: no guard spot left for this army id
};

class SoldierBelongPlan {
public:
    using ChangeId = std::function<int(int monsterId)>;
    // Spots of the guards by the army id each converts to, in guard order.
    static std::map<int, std::vector<engine::Vec3>> RecordSpots(const std::vector<BelongGuard>& guards, const ChangeId& changeId);
    // One spawn per unit of every entry: the k-th at `conversionDelay` + k x `step`. The t-th unit
    // of an army id takes that id's t-th spot, counted across entries.
    static std::vector<AnnexSpawn> Schedule(const std::vector<BelongEntry>& entries, const ChangeId& changeId,
                                            const std::map<int, std::vector<engine::Vec3>>& spots, float step,
                                            float conversionDelay = 0.5f);
};

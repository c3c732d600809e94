/*
 * Plans which unit appears where and when after a side change. RecordSpots groups the guards'
 * positions by converted army id, and Schedule hands them out in that order. Both calls need the
 * same changeId, or the lookups miss.
 */
#include "island/SoldierBelongPlan.h"

std::map<int, std::vector<engine::Vec3>> SoldierBelongPlan::RecordSpots(const std::vector<BelongGuard>& guards, const ChangeId& changeId) {
    std::map<int, std::vector<engine::Vec3>> spots;
    for (const auto& g : guards) spots[changeId(g.monsterId)].push_back(g.initPos);
    return spots;
}

std::vector<AnnexSpawn> SoldierBelongPlan::Schedule(const std::vector<BelongEntry>& entries, const ChangeId& changeId,
                                                    const std::map<int, std::vector<engine::Vec3>>& spots, float step,
                                                    float conversionDelay) {
    std::vector<AnnexSpawn> out;
    std::map<int, size_t> used;
    int k = 0;
    for (const auto& e : entries) {
        const int army = changeId(e.monsterId);
        // k runs on across entries: with a delay of 0.5 and a step of 0.2 the third unit (k = 2)
        // comes at 0.9 s.
        for (int t = 0; t < e.num; ++t, ++k) {
            AnnexSpawn s;
            s.delay = conversionDelay + step * static_cast<float>(k);
            s.armyId = army;
            auto it = spots.find(army);
            size_t& n = used[army];
            // Units beyond the recorded spots are still scheduled, with hasPosition left false.
            if (it != spots.end() && n < it->second.size()) {
                s.position = it->second[n++];
                s.hasPosition = true;
            }
            out.push_back(s);
        }
    }
    return out;
}

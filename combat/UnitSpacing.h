#pragma once
// Keeps fighting units from standing inside one another: every unit chasing the same enemy walks
// the same path to the same spot, so without this a squad melts into one figure. Overlapping
// living units are pushed apart a little each frame, never onto ground the path-finding grid does
// not walk. Runs on a spatial hash of cells the size of a common figure, so its cost grows with
// the number of units.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class NavGrid;
}
class SolderControllerBase;

class UnitSpacing {
public:
    // Figures closer than (radius of one + radius of the other) push apart at up to `pushSpeed`.
    float radius = 0.45f;  // at scale 1
    float pushSpeed = 3.0f;

    void Separate(const std::vector<SolderControllerBase*>& units, const engine::NavGrid* grid, float dt);

private:
    struct Body {
        SolderControllerBase* unit;
        engine::Vec3 pos;
        float r;
        int x0 = 0, x1 = 0, z0 = 0, z1 = 0;  // the cells its square covers
    };
    std::vector<Body> bodies_;
    // Cell c holds cellEntries_[cellStart_[c] .. cellStart_[c + 1]).
    std::vector<int> cellStart_, cellEntries_, fill_;
    std::vector<int> next_;  // per cell, the entry of the body being paired
    std::vector<engine::Vec3> push_;
};

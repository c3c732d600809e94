/*
 * Small measuring helpers over a layout grid and a set of points, each working from its arguments
 * alone.
 */
#include "puzzle/VorlakGrid.h"

#include <algorithm>
#include <limits>

namespace vorlak {

int CountCells(const IntGrid& grid) {
    int n = 0;
    for (const auto& row : grid)
        for (int v : row) n += v == 1 ? 1 : 0;
    return n;
}

engine::Vec3 BoundsCentreXZ(const std::vector<engine::Vec3>& points, engine::Vec3 fallback) {
    if (points.empty()) return fallback;
    // Both ranges start inverted, so the first point sets all four bounds. Points at x = -2 and x
    // = 4 give a centre of 1.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
    for (auto p : points) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z); maxZ = std::max(maxZ, p.z);
    }
    return {(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
}

int ColumnCount(const IntGrid& grid) {
    size_t w = 0;
    for (const auto& row : grid) w = std::max(w, row.size());
    return static_cast<int>(w);
}

}  // namespace vorlak

/*
 * Works out which grid cells an oriented box covers and ties the component's enabled state to the
 * world's NavSystem. Enabling registers the obstacle, and the system then asks for the footprint
 * and blocks those cells; disabling gives them back. The footprint is computed from the current
 * transform and settings and changes nothing itself, so the system decides when a result is
 * applied.
 */
#include "engine/nav/NavObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace engine {

QF_REGISTER_COMPONENT(NavObstacle);

void NavObstacle::Deserialize(FieldReader& reader) {
    reader("center", center);
    reader("size", size);
}

void NavObstacle::OnEnable() { NavSystem::Of(gameObject().world()).Register(*this); }

void NavObstacle::OnDisable() {
    // Looks the system up without creating it, so disabling in a world that has no NavSystem does
    // nothing.
    if (auto* sys = gameObject().world().GetSystem<NavSystem>()) sys->Unregister(*this);
}

std::vector<GridCell> NavObstacle::Footprint(const NavGrid& grid) const {
    std::vector<GridCell> cells;
    if (grid.width() == 0) return cells;
    const Transform& t = transform();
    const Vec3 half = Vec3::Scale(size, t.lossyScale()) * 0.5f;
    const Quat rot = t.rotation();
    const Vec3 c = t.TransformPoint(center);
    // The footprint's extent on the ground, then every cell whose centre lies inside the box.
    float minX = c.x, maxX = c.x, minZ = c.z, maxZ = c.z;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            // Corners are turned with the object, so the bounds grow with the angle: half sizes 1
            // and 0.5 turned 45 degrees about y reach about 1.06 along x.
            const Vec3 p = c + rot * Vec3{half.x * sx, 0, half.z * sz};
            minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z); maxZ = std::max(maxZ, p.z);
        }
    const GridCell lo = grid.WorldToCell({minX, 0, minZ}), hi = grid.WorldToCell({maxX, 0, maxZ});
    const Quat inv = rot.Inverse();
    // WorldToCell may answer with cells off the grid, so the scan is clamped to it.
    for (int z = std::max(0, lo.z); z <= std::min(grid.depth() - 1, hi.z); ++z)
        for (int x = std::max(0, lo.x); x <= std::min(grid.width() - 1, hi.x); ++x) {
            Vec3 p = grid.CellToWorld({x, z});
            // Testing at the centre's own height keeps the obstacle's elevation out of the result.
            p.y = c.y;
            const Vec3 l = inv * (p - c);
            // A negative scale makes half negative, hence fabs. The tolerance keeps centres lying
            // right on the edge: with cells of 1, a box of width 2 centred on a cell covers three
            // across.
            if (std::fabs(l.x) <= std::fabs(half.x) + 1e-4f && std::fabs(l.z) <= std::fabs(half.z) + 1e-4f)
                cells.push_back({x, z});
        }
    // Even a small obstacle blocks the cell it stands on.
    const GridCell under = grid.WorldToCell(c);
    if (grid.InBounds(under) && std::find(cells.begin(), cells.end(), under) == cells.end()) cells.push_back(under);
    return cells;
}

}  // namespace engine

/*
 * Pushes overlapping units apart in one pass per call. Eligible units are copied into `bodies_`,
 * bucketed into a grid of square cells on the XZ plane, and compared only with neighbours from the
 * surrounding cells. Pushes are summed against the copied positions first and applied afterwards,
 * so moving one unit does not alter the distances measured for the next.
 */
#include "combat/UnitSpacing.h"

#include <algorithm>
#include <cmath>

#include "combat/SolderControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavGrid.h"

using engine::Vec3;

namespace {
// The cast to unsigned keeps a negative z from sign-extending over the half that holds x: (1, -1)
// gives 0x00000001FFFFFFFF.
int64_t Key(int x, int z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); }
}  // namespace

void UnitSpacing::Separate(const std::vector<SolderControllerBase*>& units, const engine::NavGrid* grid, float dt) {
    if (dt <= 0) return;
    bodies_.clear();
    float maxR = 0;
    for (auto* u : units) {
        // Units skipped here neither push nor get pushed.
        if (!u || !u->isCanAttack || !u->gameObject().activeInHierarchy()) continue;
        // The absolute value keeps the radius positive for a figure mirrored by a negative x
        // scale.
        const float r = radius * std::abs(u->transform().lossyScale().x);
        bodies_.push_back({u, u->transform().position(), r});
        maxR = std::max(maxR, r);
    }
    // A zero radius would also make the cell size zero, and cellOf divides by it.
    if (bodies_.size() < 2 || maxR <= 0) return;
    // No pair overlaps beyond 2 * maxR, so its members sit at most one cell apart on each axis and
    // the 3 x 3 search finds them all.
    const float cell = 2 * maxR;
    for (auto& [key, list] : cells_) list.clear();
    auto cellOf = [cell](float v) { return static_cast<int>(std::floor(v / cell)); };
    for (int i = 0; i < static_cast<int>(bodies_.size()); ++i)
        cells_[Key(cellOf(bodies_[i].pos.x), cellOf(bodies_[i].pos.z))].push_back(i);

    std::vector<Vec3> push(bodies_.size());
    for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
        const Body& a = bodies_[i];
        const int cx = cellOf(a.pos.x), cz = cellOf(a.pos.z);
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                auto it = cells_.find(Key(cx + dx, cz + dz));
                if (it == cells_.end()) continue;
                for (int j : it->second) {
                    // Handles a pair once, from its lower index, and skips the body itself.
                    if (j <= i) continue;
                    const Body& b = bodies_[j];
                    Vec3 d{a.pos.x - b.pos.x, 0, a.pos.z - b.pos.z};
                    const float want = a.r + b.r;
                    float dist = d.Length();
                    if (dist >= want) continue;
                    // Exactly on top of each other: split along a fixed direction per pair.
                    if (dist < 1e-4f) {
                        d = {std::cos(i * 2.399f), 0, std::sin(i * 2.399f)};
                        dist = 1e-4f;
                    } else {
                        d = d / dist;
                    }
                    // Each side takes half: two radii of 0.45 at distance 0.5 want 0.9, so both
                    // move 0.2.
                    const float overlap = (want - dist) * 0.5f;
                    push[i] += d * overlap;
                    push[j] -= d * overlap;
                }
            }
        }
    }
    const float maxStep = pushSpeed * dt;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Vec3 p = push[i];
        const float l = p.Length();
        if (l < 1e-5f) continue;
        // At the default speed and dt 0.02 a step is at most 0.06; the rest of the overlap is left
        // to later calls.
        if (l > maxStep) p = p * (maxStep / l);
        const Vec3 to = bodies_[i].pos + p;
        // A blocked step is dropped whole, without sliding. With no grid, or one of zero width,
        // nothing is blocked.
        if (grid && grid->width() > 0 && !grid->IsWalkable(grid->WorldToCell(to))) continue;
        bodies_[i].unit->transform().setPosition(to);
    }
}

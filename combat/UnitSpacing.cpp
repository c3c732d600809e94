#include "combat/UnitSpacing.h"

#include <algorithm>
#include <cmath>

#include "combat/SolderControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavGrid.h"

using engine::Vec3;

void UnitSpacing::Separate(const std::vector<SolderControllerBase*>& units, const engine::NavGrid* grid, float dt) {
    if (dt <= 0) return;
    bodies_.clear();
    float maxR = 0;
    for (auto* u : units) {
        if (!u || !u->isCanAttack || !u->gameObject().activeInHierarchy()) continue;
        const float r = radius * std::abs(u->transform().lossyScale().x);
        bodies_.push_back({u, u->transform().position(), r, 0, 0, 0, 0});
        maxR = std::max(maxR, r);
    }
    if (bodies_.size() < 2 || maxR <= 0) return;
    // Cells the size of a common figure, each body entered in every cell its square covers: two
    // bodies that overlap share a cell, and a crowd packs few bodies into one, so the work grows
    // with the number of units even when a boss is many times larger than a soldier (a cell
    // sized for the boss held dozens of soldiers, and the cost grew faster than the crowd).
    float minR = maxR;
    for (const Body& b : bodies_)
        if (b.r > 0) minR = std::min(minR, b.r);
    float cell = 2 * std::max(minR, maxR / 8);
    // A flat grid over the bodies' extent, its cells' entries packed in one array (counted,
    // then filled); a scattered army gets coarser cells rather than a huge grid.
    float lx = bodies_[0].pos.x, hx = lx, lz = bodies_[0].pos.z, hz = lz;
    for (const Body& b : bodies_) {
        lx = std::min(lx, b.pos.x - b.r);
        hx = std::max(hx, b.pos.x + b.r);
        lz = std::min(lz, b.pos.z - b.r);
        hz = std::max(hz, b.pos.z + b.r);
    }
    if (!std::isfinite(lx) || !std::isfinite(hx) || !std::isfinite(lz) || !std::isfinite(hz)) return;
    const double limit = std::max<double>(4096, 16.0 * bodies_.size());
    const double area = (static_cast<double>(hx - lx) / cell + 1) * (static_cast<double>(hz - lz) / cell + 1);
    if (area > limit) cell = static_cast<float>(cell * std::sqrt(area / limit));
    auto cellX = [&](float v) { return std::clamp(static_cast<int>((v - lx) / cell), 0, 1 << 20); };
    auto cellZ = [&](float v) { return std::clamp(static_cast<int>((v - lz) / cell), 0, 1 << 20); };
    const int w = cellX(hx) + 1, h = cellZ(hz) + 1;
    cellStart_.assign(static_cast<size_t>(w) * h + 1, 0);
    for (Body& b : bodies_) {
        b.x0 = cellX(b.pos.x - b.r);
        b.x1 = std::min(w - 1, cellX(b.pos.x + b.r));
        b.z0 = cellZ(b.pos.z - b.r);
        b.z1 = std::min(h - 1, cellZ(b.pos.z + b.r));
        for (int z = b.z0; z <= b.z1; ++z)
            for (int x = b.x0; x <= b.x1; ++x) ++cellStart_[static_cast<size_t>(z) * w + x + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellEntries_.resize(static_cast<size_t>(cellStart_.back()));
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
        const Body& b = bodies_[i];
        for (int z = b.z0; z <= b.z1; ++z)
            for (int x = b.x0; x <= b.x1; ++x) cellEntries_[static_cast<size_t>(fill_[static_cast<size_t>(z) * w + x]++)] = i;
    }

    // Bodies go in index order, so each cell lists its entries ascending and body i is the next
    // one its cells have not passed yet: the partners after i start right behind it, and the
    // pairs come in the same order as a scan of whole cells would give them.
    push_.assign(bodies_.size(), Vec3{});
    next_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
        const Body& a = bodies_[i];
        for (int cz = a.z0; cz <= a.z1; ++cz) {
            for (int cx = a.x0; cx <= a.x1; ++cx) {
                const size_t c = static_cast<size_t>(cz) * w + cx;
                const int end = cellStart_[c + 1];
                for (int e = ++next_[c]; e < end; ++e) {
                    const int j = cellEntries_[static_cast<size_t>(e)];
                    const Body& b = bodies_[j];
                    // A pair whose squares share several cells is seen once: in the first cell
                    // of the squares' overlap.
                    if (cx != std::max(a.x0, b.x0) || cz != std::max(a.z0, b.z0)) continue;
                    Vec3 d{a.pos.x - b.pos.x, 0, a.pos.z - b.pos.z};
                    const float want = a.r + b.r;
                    // Clearly apart needs no root; near the edge the root decides as it always did.
                    if (d.x * d.x + d.z * d.z > want * want * 1.0001f) continue;
                    float dist = d.Length();
                    if (dist >= want) continue;
                    // Exactly on top of each other: split along a fixed direction per pair.
                    if (dist < 1e-4f) {
                        d = {std::cos(i * 2.399f), 0, std::sin(i * 2.399f)};
                        dist = 1e-4f;
                    } else {
                        d = d / dist;
                    }
                    const float overlap = (want - dist) * 0.5f;
                    push_[i] += d * overlap;
                    push_[j] -= d * overlap;
                }
            }
        }
    }
    const float maxStep = pushSpeed * dt;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Vec3 p = push_[i];
        const float l = p.Length();
        if (l < 1e-5f) continue;
        if (l > maxStep) p = p * (maxStep / l);
        const Vec3 to = bodies_[i].pos + p;
        if (grid && grid->width() > 0 && !grid->IsWalkable(grid->WorldToCell(to))) continue;
        bodies_[i].unit->transform().setPosition(to);
    }
}

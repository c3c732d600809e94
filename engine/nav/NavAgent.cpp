/*
 * Walks a unit along corner points planned over the world's NavGrid. OnEnable() and OnDisable()
 * register it with NavSystem and remove it, SetDestination() stores the goal and plans if needed,
 * and Move() uses up the corners frame by frame. wantsPath_ says that a destination is set,
 * hasPath_ that corners_ holds a path to follow, and next_ is the corner being walked to.
 * plannedVersion_ ties the plan to the grid state it was made on.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace engine {

QF_REGISTER_COMPONENT(NavAgent);

namespace {
// How far (in cells) an agent that stands off the walkable area looks for a way back onto it.
constexpr int kRejoinRadius = 4;

float FlatDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void NavAgent::Deserialize(FieldReader& reader) {
    reader("speed", speed);
    reader("stoppingDistance", stoppingDistance);
    reader("updateRotation", updateRotation);
}

void NavAgent::OnEnable() { NavSystem::Of(gameObject().world()).Register(*this); }

void NavAgent::OnDisable() {
    velocity_ = {};
    if (auto* sys = gameObject().world().GetSystem<NavSystem>()) sys->Unregister(*this);
}

bool NavAgent::SetDestination(Vec3 destination) {
    NavSystem& nav = NavSystem::Of(gameObject().world());
    const NavGrid& grid = nav.grid();
    if (grid.width() == 0 || grid.depth() == 0) return false;
    const GridCell goal = grid.WorldToCell(destination);
    destination_ = destination;
    // Must be worked out before wantsPath_ and goalCell_ are overwritten below, or a new goal cell
    // would look like the old one.
    const bool sameGoal = wantsPath_ && goal == goalCell_ && plannedVersion_ == grid.version();
    wantsPath_ = true;
    goalCell_ = goal;
    if (sameGoal && hasPath_) {
        // Same cell: only the exact end point moves, no need to search again.
        if (pathComplete_ && !corners_.empty()) corners_.back() = {destination.x, transform().position().y, destination.z};
        return true;
    }
    Plan(nav);
    return hasPath_;
}

void NavAgent::Plan(NavSystem& nav) {
    const NavGrid& grid = nav.grid();
    corners_.clear();
    next_ = 0;
    hasPath_ = false;
    pathComplete_ = false;
    // Recorded before the early returns, so a failed plan does not count as stale: Move() tries
    // again once the grid's version differs, not on every frame.
    plannedVersion_ = grid.version();
    plannedFrame_ = nav.frame();
    const Vec3 here = transform().position();
    GridCell start = grid.WorldToCell(here);
    if (!grid.IsWalkable(start)) {
        auto near = grid.NearestWalkable(start, kRejoinRadius);
        if (!near) return;
        start = *near;
    }
    auto result = nav.pathfinder().FindPath(grid, start, goalCell_);
    if (result.cells.empty()) return;
    // The start cell's centre is skipped unless the agent stands off the grid: it walks from
    // where it is to the next cell.
    for (size_t i = 1; i < result.cells.size(); ++i) {
        Vec3 p = grid.CellToWorld(result.cells[i]);
        p.y = here.y;
        corners_.push_back(p);
    }
    if (!(grid.WorldToCell(here) == start)) {
        Vec3 p = grid.CellToWorld(start);
        p.y = here.y;
        corners_.insert(corners_.begin(), p);
    }
    pathComplete_ = result.reachedGoal;
    if (pathComplete_) {
        const Vec3 end{destination_.x, here.y, destination_.z};
        // The exact destination replaces the goal cell's centre. An agent already standing in the
        // goal cell has no corners yet, so the destination becomes its only one.
        if (!corners_.empty()) corners_.back() = end;
        else corners_.push_back(end);
    } else if (corners_.empty()) {
        // Here the start cell is itself the nearest reachable one; adding its centre keeps the
        // rule that hasPath_ comes with at least one corner.
        Vec3 p = grid.CellToWorld(start);
        p.y = here.y;
        corners_.push_back(p);
    }
    hasPath_ = true;
}

bool NavAgent::PathAheadWalkable(const NavGrid& grid) const {
    if (!hasPath_) return false;
    for (size_t i = next_; i < corners_.size(); ++i)
        if (!grid.IsWalkable(grid.WorldToCell(corners_[i]))) return false;
    return true;
}

void NavAgent::ResetPath() {
    wantsPath_ = false;
    hasPath_ = false;
    corners_.clear();
    next_ = 0;
    velocity_ = {};
}

void NavAgent::Warp(Vec3 position) {
    transform().setPosition(position);
    // ResetPath() clears wantsPath_ too, so it is saved and restored to keep the destination
    // alive. NextVersion() counts from 1, so the 0 set below matches none of its numbers.
    const bool wanted = wantsPath_;
    ResetPath();
    wantsPath_ = wanted;
    plannedVersion_ = 0;  // re-plan from here on the next move
}

float NavAgent::remainingDistance() const {
    if (!hasPath_ || next_ >= corners_.size()) return 0;
    float d = FlatDistance(transform().position(), corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) d += FlatDistance(corners_[i - 1], corners_[i]);
    return d;
}

bool NavAgent::hasArrived() const {
    // With a stoppingDistance of 0, float rounding may leave a tiny remainder; the 1e-3 floor
    // still counts that as arrived.
    return hasPath_ && remainingDistance() <= std::max(stoppingDistance, 1e-3f);
}

void NavAgent::Move(NavSystem& nav, float dt) {
    velocity_ = {};
    if (!wantsPath_) return;
    if (!hasPath_ && Stale(nav.grid())) Plan(nav);  // nothing to walk on meanwhile
    if (!hasPath_ || isStopped || dt <= 0) return;
    if (remainingDistance() <= stoppingDistance) return;
    Transform& t = transform();
    Vec3 pos = t.position();
    float step = std::max(0.0f, speed) * dt;
    // Never walk past the stopping distance.
    step = std::min(step, std::max(0.0f, remainingDistance() - stoppingDistance));
    const Vec3 start = pos;
    while (step > 0 && next_ < corners_.size()) {
        const Vec3 target{corners_[next_].x, pos.y, corners_[next_].z};
        const float d = FlatDistance(pos, target);
        // With a step of 5 and corners 3 and then 4 units on, the first corner is reached, 2 units
        // are left and the agent covers 2/4 of the second leg. A corner at distance 0 also takes
        // this branch, so the division below never sees d == 0.
        if (d <= step) {
            pos = target;
            step -= d;
            ++next_;
        } else {
            pos = pos + (target - pos) * (step / d);
            step = 0;
        }
    }
    // Staying on the last corner also lets SetDestination() shift that corner within the same cell
    // and have the next Move() walk to it.
    if (next_ >= corners_.size() && !corners_.empty()) next_ = corners_.size() - 1;  // keep the end for distances
    t.setPosition(pos);
    velocity_ = (pos - start) / dt;
    if (updateRotation) {
        const Vec3 flat{pos.x - start.x, 0, pos.z - start.z};
        // A move shorter than about 1e-5 units gives no reliable direction, so the old rotation
        // stays.
        if (flat.SqrLength() > 1e-10f) t.setRotation(Quat::LookRotation(flat));
    }
}

}  // namespace engine

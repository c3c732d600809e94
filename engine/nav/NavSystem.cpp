/*
 * Keeps the obstacles' blocked cells in step with their objects and drives the agents once per
 * frame. Each obstacle stores the cells it blocked and the placement they were computed from, so
 * exactly those cells can be released before new ones are added. A frame settles the obstacles,
 * re-plans a limited number of stale agents and then moves the active ones, so plans are made on
 * the current grid. The lists hold references that can become empty, so entries are tested before
 * use.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

NavSystem& NavSystem::Of(World& world) { return world.GetOrAddSystem<NavSystem>(); }

void NavSystem::SetGrid(NavGrid grid) {
    // The old block counts disappear with the old grid. Clearing the flags first stops
    // UpdateObstacles from removing cells from the new grid that were never added to it.
    for (auto& o : obstacles_)
        if (o) o->applied = false;
    grid_ = std::move(grid);
    UpdateObstacles(true);
}

void NavSystem::Rescan() {
    grid_.ClearBlocks();
    // The counts were just zeroed, so the flags must follow, or the update would release each cell
    // a second time.
    for (auto& o : obstacles_)
        if (o) o->applied = false;
    UpdateObstacles(true);
}

void NavSystem::Apply(NavObstacle& o, bool add) {
    if (add) {
        // The list is stored because the object may have moved by the time it is released: an
        // obstacle that went from cell 3 to cell 4 must still free cell 3.
        o.applied_ = o.Footprint(grid_);
        for (auto c : o.applied_) grid_.AddBlock(c);
        const Transform& t = o.transform();
        o.appliedPosition_ = t.position();
        o.appliedRotation_ = t.rotation();
        o.appliedScale_ = t.lossyScale();
        o.appliedCenter_ = o.center;
        o.appliedSize_ = o.size;
        o.applied = true;
    } else {
        if (o.applied)
            for (auto c : o.applied_) grid_.RemoveBlock(c);
        o.applied_.clear();
        o.applied = false;
    }
}

void NavSystem::UpdateObstacles(bool force) {
    for (auto& ref : obstacles_) {
        NavObstacle* o = ref.get();
        if (!o) continue;
        const Transform& t = o->transform();
        // Compares exactly with the values saved by Apply. An obstacle at rest leaves the grid
        // untouched and so does not make paths stale.
        const bool moved = !o->applied || !(t.position() == o->appliedPosition_) ||
                           !(t.rotation() == o->appliedRotation_) || !(t.lossyScale() == o->appliedScale_) ||
                           !(o->center == o->appliedCenter_) || !(o->size == o->appliedSize_);
        if (!force && !moved) continue;
        if (o->applied) Apply(*o, false);
        Apply(*o, true);
    }
}

void NavSystem::Register(NavAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    agents_.emplace_back(&agent);
}

void NavSystem::Unregister(NavAgent& agent) {
    if (!agent.registered_) return;
    agent.registered_ = false;
    // Empties the slot instead of erasing it, so indices stay valid when an agent unregisters
    // during the move loop in Run; Run drops empty slots at its end.
    for (auto& a : agents_)
        if (a.get() == &agent) a.reset();
}

void NavSystem::Register(NavObstacle& obstacle) {
    // A second registration would count the cells twice while Unregister releases them once.
    for (const auto& o : obstacles_)
        if (o.get() == &obstacle) return;
    obstacles_.emplace_back(&obstacle);
    obstacle.applied = false;
    Apply(obstacle, true);
}

void NavSystem::Unregister(NavObstacle& obstacle) {
    Apply(obstacle, false);
    std::erase_if(obstacles_, [&](const Ref<NavObstacle>& o) { return !o || o.get() == &obstacle; });
}

void NavSystem::Run(FramePhase phase, World& world) {
    if (phase != FramePhase::Update) return;
    ++frame_;
    UpdateObstacles(false);
    // Rebuilt every frame, so agents beyond the budget need no queue of their own. The raw
    // pointers are meant for this frame only.
    stale_.clear();
    for (auto& ref : agents_)
        if (NavAgent* a = ref.get(); a && a->isActiveAndEnabled() && a->Stale(grid_))
            stale_.push_back({a, a->PathAheadWalkable(grid_)});
    // Agents walking into a newly blocked cell first, then the longest waiting.
    std::stable_sort(stale_.begin(), stale_.end(), [](const StaleAgent& a, const StaleAgent& b) {
        if (a.stillWalkable != b.stillWalkable) return !a.stillWalkable;
        return a.agent->plannedFrame_ < b.agent->plannedFrame_;
    });
    // Zero or a negative limit means no limit. With 40 allowed and 100 stale, the first 40 in
    // sorted order plan now.
    const size_t budget = maxReplansPerFrame > 0 ? static_cast<size_t>(maxReplansPerFrame) : stale_.size();
    for (size_t i = 0; i < stale_.size() && i < budget; ++i) stale_[i].agent->Plan(*this);
    const float dt = world.time().deltaTime;
    // The count is fixed before moving, so agents registered by a Move wait for the next frame.
    // Indexing also survives the vector growing meanwhile.
    const size_t n = agents_.size();
    for (size_t i = 0; i < n; ++i) {
        NavAgent* a = agents_[i].get();
        if (a && a->isActiveAndEnabled()) a->Move(*this, dt);
    }
    std::erase_if(agents_, [](const Ref<NavAgent>& a) { return !a; });
}

void NavSystem::Shutdown(World& world) {
    stale_.clear();
    agents_.clear();
    obstacles_.clear();
}

}  // namespace engine

#pragma once
// The path-finding of a world: its walkable grid, the obstacles on it and the agents walking it.
// Runs after the components' Update: obstacles first (so a moved or new obstacle counts this
// frame), then every agent, in the order they were enabled.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/nav/GridPathfinder.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavObstacle.h"

namespace engine {

class NavSystem final : public System {
public:
    static NavSystem& Of(World& world);

    // Replaces the walkable area (obstacles are laid on it again); agents re-plan.
    void SetGrid(NavGrid grid);
    NavGrid& grid() { return grid_; }
    const NavGrid& grid() const { return grid_; }
    // Marks the cell under a world position walkable or not (islands' cells).
    void SetWalkableAt(Vec3 world, bool walkable) { grid_.SetWalkable(grid_.WorldToCell(world), walkable); }
    // Lays every obstacle on the grid again from scratch.
    void Rescan();

    GridPathfinder& pathfinder() { return pathfinder_; }

    // Agents re-planned per frame after the walkable area changed (0: all of them at once), those
    // whose way ahead is blocked first. The rest keep walking their old paths until their turn.
    int maxReplansPerFrame = 40;
    uint64_t frame() const { return frame_; }

    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void Register(NavObstacle& obstacle);
    void Unregister(NavObstacle& obstacle);
    size_t agentCount() const { return agents_.size(); }

    void Run(FramePhase phase, World& world) override;
    int Order() const override { return 20; }
    void Shutdown(World& world) override;

private:
    void UpdateObstacles(bool force);
    void Apply(NavObstacle& o, bool add);

    NavGrid grid_;
    GridPathfinder pathfinder_;
    std::vector<Ref<NavAgent>> agents_;
    std::vector<Ref<NavObstacle>> obstacles_;
    struct StaleAgent { NavAgent* agent; bool stillWalkable; };
    std::vector<StaleAgent> stale_;
    uint64_t frame_ = 0;
};

}  // namespace engine

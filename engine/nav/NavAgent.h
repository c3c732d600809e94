#pragma once
// A unit that walks the world's NavGrid: give it a destination and it plans a path (A*), then
// moves along it at `speed` units a second on scaled time, keeping its height. It re-plans by
// itself when the walkable area changes (obstacles, re-scans; a few agents a frame, those whose way
// ahead got blocked first, the others walking on meanwhile) and at once when the destination moves
// to another cell. A destination it cannot reach leads it to the nearest reachable cell. Disabling the
// component stops it where it stands. Template settings: "speed", "stoppingDistance",
// "updateRotation".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class NavSystem;

class NavAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool updateRotation = true;  // turn (about y) to face the way it walks
    bool isStopped = false;      // keeps the path but does not move

    // False when there is no walkable grid or the agent stands nowhere near it.
    bool SetDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    // False when the destination could not be reached and the path ends short of it.
    bool pathComplete() const { return pathComplete_; }
    // Along the remaining path; 0 without a path.
    float remainingDistance() const;
    // Has a path and is within stopping distance of its end (or at it).
    bool hasArrived() const;
    Vec3 velocity() const { return velocity_; }
    // Puts the agent somewhere else at once, dropping its path.
    void Warp(Vec3 position);
    // World positions still to visit (the current target first).
    const std::vector<Vec3>& corners() const { return corners_; }

    void Deserialize(FieldReader& reader) override;

    // Called by the nav system once a frame.
    void Move(NavSystem& nav, float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    void Plan(NavSystem& nav);
    bool Stale(const NavGrid& grid) const { return wantsPath_ && plannedVersion_ != grid.version(); }
    // The cells still ahead are all walkable (the old path can be followed a little longer).
    bool PathAheadWalkable(const NavGrid& grid) const;

    Vec3 destination_{};
    GridCell goalCell_{};
    bool wantsPath_ = false;
    bool hasPath_ = false;
    bool pathComplete_ = true;
    uint64_t plannedVersion_ = 0;
    uint64_t plannedFrame_ = 0;
    bool registered_ = false;  // nav frame of the last plan: the stalest re-plan first
    std::vector<Vec3> corners_;
    size_t next_ = 0;
    Vec3 velocity_{};
};

}  // namespace engine

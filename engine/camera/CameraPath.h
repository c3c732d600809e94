#pragma once
// A dolly track for a virtual camera: waypoints in the path object's local space, addressed by a
// path position in waypoint units (0 = the first waypoint, 1 = the second, 2.5 = halfway between
// the third and the fourth). Positions beyond the ends clamp, or wrap on a looped path.
// Template settings: "waypoints" [[x, y, z], ...], "smooth" (Catmull-Rom instead of straight
// segments), "looped".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CameraPath : public Component {
public:
    std::vector<Vec3> waypoints;
    bool smooth = false;
    bool looped = false;

    // The largest path position (the last waypoint, or the first again on a looped path).
    float MaxPosition() const;
    // World position at path position `p`.
    Vec3 EvaluatePosition(float p) const;
    // Local position at `p` (before the path object's transform).
    Vec3 EvaluateLocal(float p) const;

    void Deserialize(FieldReader& reader) override;
};

}  // namespace engine

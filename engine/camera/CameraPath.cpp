/*
 * Turns a path position into a point among the waypoints. EvaluateLocal wraps or clamps the
 * position, splits it into a segment index and a fraction, and blends the waypoints around it.
 * EvaluatePosition then carries the result through the object's transform.
 */
#include "engine/camera/CameraPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace engine {

QF_REGISTER_COMPONENT(CameraPath);

void CameraPath::Deserialize(FieldReader& reader) {
    reader("waypoints", waypoints);
    reader("smooth", smooth);
    reader("looped", looped);
}

float CameraPath::MaxPosition() const {
    if (waypoints.empty()) return 0;
    // Four waypoints give 3 on an open path and 4 on a looped one, which has a closing segment.
    return static_cast<float>(looped ? waypoints.size() : waypoints.size() - 1);
}

Vec3 CameraPath::EvaluateLocal(float p) const {
    const int n = static_cast<int>(waypoints.size());
    if (n == 0) return {};
    if (n == 1 || !std::isfinite(p)) return waypoints[0];
    const float max = MaxPosition();
    if (looped) {
        p = std::fmod(p, max);
        // fmod keeps the sign: with max 4, -0.5 stays -0.5 and becomes 3.5 here.
        if (p < 0) p += max;
    } else {
        p = std::clamp(p, 0.0f, max);
    }
    int i = static_cast<int>(std::floor(p));
    float u = p - i;
    // The last waypoint starts no segment, so with n = 4, p = 3 becomes i = 2, u = 1.
    if (!looped && i >= n - 1) { i = n - 2; u = 1; }
    auto at = [&](int k) {
        if (looped) return waypoints[((k % n) + n) % n];
        return waypoints[std::clamp(k, 0, n - 1)];
    };
    const Vec3 a = at(i), b = at(i + 1);
    if (!smooth) return Vec3::Lerp(a, b, u);
    // Catmull-Rom through the neighbours: passes every waypoint with a smooth tangent.
    const Vec3 p0 = at(i - 1), p3 = at(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    return (a * 2.0f + (b - p0) * u + (p0 * 2.0f - a * 5.0f + b * 4.0f - p3) * u2 + (a * 3.0f - p0 - b * 3.0f + p3) * u3) * 0.5f;
}

Vec3 CameraPath::EvaluatePosition(float p) const { return transform().TransformPoint(EvaluateLocal(p)); }

}  // namespace engine

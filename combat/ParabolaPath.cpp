/*
 * Splits a flight into a rise and a fall, derives the start velocity from their durations and
 * evaluates position and velocity directly for a given time. Init sets all of this up; setTime
 * then stores a time and caches its position.
 */
#include "combat/ParabolaPath.h"

#include <algorithm>
#include <cmath>

using engine::Vec3;

void ParabolaPath::Init(Vec3 start, Vec3 end, float height, float gravity) {
    m_start = start;
    m_end = end;
    m_height = height;
    m_gravity = gravity;
    m_time = 0;
    m_position = start;
    const float top = std::max(start.y, end.y) + height;
    const bool finite = gravity < 0 && std::isfinite(gravity) && std::isfinite(top);
    // Time to cover a height h from rest is sqrt(2h / |gravity|). With gravity -10, both ends at y
    // 0 and height 5, rise and fall take 1 s each and the start speed upward is 10.
    m_upTime = finite ? std::sqrt(std::max(0.0f, (-2 / gravity) * (top - start.y))) : 0;
    m_downTime = finite ? std::sqrt(std::max(0.0f, (-2 / gravity) * (top - end.y))) : 0;
    m_totalTime = m_upTime + m_downTime;
    // Written as a negation so that NaN is caught too.
    if (!(m_totalTime > 0) || !std::isfinite(m_totalTime)) {
        // No arc to fly: the flight is over as soon as it starts.
        m_upTime = m_downTime = m_totalTime = 0;
        m_velocityStart = {};
        m_position = end;
        return;
    }
    m_velocityStart = {(end.x - start.x) / m_totalTime, -m_upTime * gravity, (end.z - start.z) / m_totalTime};
}

Vec3 ParabolaPath::GetPosition(float t) const {
    // The ends are returned exactly, free of rounding; a flight of zero length falls through to
    // the end point.
    if (t == 0 && m_totalTime > 0) return m_start;
    if (t == m_totalTime) return m_end;
    return m_start + m_velocityStart * t + Vec3{0, 0.5f * m_gravity * t * t, 0};
}

Vec3 ParabolaPath::GetVelocity(float t) const {
    if (t == 0) return m_velocityStart;
    return m_velocityStart + Vec3{0, m_gravity * t, 0};
}

void ParabolaPath::setTime(float value) {
    // Without clamping, times outside the flight continue along the same parabola.
    if (isClampStartEnd) value = std::clamp(value, 0.0f, m_totalTime);
    m_time = value;
    m_position = GetPosition(value);
}

#pragma once
// A ballistic arc from start to end that peaks `height` above the higher end, under `gravity`
// (negative). Time runs from 0 to totalTime; with clamping, times outside land on the ends.
#include "engine/core/Math.h"

class ParabolaPath {
public:
    ParabolaPath() = default;
    ParabolaPath(engine::Vec3 start, engine::Vec3 end, float height, float gravity) { Init(start, end, height, gravity); }
    // Degenerate arcs (a height or gravity that would give no finite flight) take no time and
    // sit at the end point.
    void Init(engine::Vec3 start, engine::Vec3 end, float height, float gravity);

    engine::Vec3 GetPosition(float time) const;
    engine::Vec3 GetVelocity(float time) const;

    bool isClampStartEnd = false;

    engine::Vec3 start() const { return m_start; }
    engine::Vec3 end() const { return m_end; }
    float height() const { return m_height; }
    float gravity() const { return m_gravity; }
    float upTime() const { return m_upTime; }
    float downTime() const { return m_downTime; }
    float totalTime() const { return m_totalTime; }
    engine::Vec3 top() const { return GetPosition(m_upTime); }
    engine::Vec3 velocityStart() const { return m_velocityStart; }
    engine::Vec3 position() const { return m_position; }
    engine::Vec3 velocity() const { return GetVelocity(m_time); }
    float time() const { return m_time; }
    void setTime(float value);

private:
    engine::Vec3 m_start, m_end;
    float m_height = 0, m_gravity = -9.8f;
    float m_upTime = 0, m_downTime = 0, m_totalTime = 0;
    engine::Vec3 m_velocityStart, m_position;
    float m_time = 0;
};

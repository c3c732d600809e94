/*
 * Grows recruit energy from frame time, spends it in whole points and works out how full the bar
 * is.
 */
#include "island/RecruitEnergy.h"

#include <algorithm>

void RecruitEnergy::Start(float initial) {
    points_ = initial;
    time_ = 0;
    running_ = true;
}

void RecruitEnergy::Step(float dt, float cap, float stepSeconds) {
    if (running_) fill_ = StepEnergy(points_, time_, dt, cap, stepSeconds);
}

bool RecruitEnergy::Spend(int points) {
    // The cast drops the fraction, so 2.9 points cannot pay for 3.
    if (static_cast<int>(points_) < points) return false;
    points_ -= static_cast<float>(points);
    return true;
}

float RecruitEnergy::StepEnergy(float& energy, float& time, float dt, float M, float S) {
    // A missing setting stops the bar instead of dividing by zero or filling every frame.
    if (M <= 0 || S <= 0) return energy > 0 ? 1.0f : 0.0f;
    if (energy >= M) {
        time = 0;
        return 1;
    }
    if (time >= S) {
        energy += 1;
        time = 0;
    } else {
        time += dt;
    }
    // With M = 10 and S = 2, energy 3 and time 1 give 7 / 20 = 0.35.
    return std::clamp((energy * S + time) / (M * S), 0.0f, 1.0f);
}

#pragma once
// The short moments a recruit, a level-up and a star-up get: over the hero's portrait a flash
// swells and fades while a ring of stars flies out, with the fanfare. It is drawn above the
// portrait (it moves and hides with it), runs on real time and is gone after kSeconds.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Moment {

constexpr float kSeconds = 0.7f;
// The burst's own object, over its target.
constexpr const char* kBurstName = "MomentBurst";
enum class Kind { Recruit, LevelUp, StarUp };

// Nothing without a target; the burst's pieces take no pointers.
void Play(engine::GameObject* target, Kind kind);

}  // namespace Moment

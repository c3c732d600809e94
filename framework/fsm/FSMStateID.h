#pragma once
// State ids of the game's finite-state machines. As a transition target, Default means the state
// the machine started in.
#include <cstdint>

namespace net::quillfen {

enum class FSMStateID : int32_t {
    None = 0,
    Stand = 1,
    Idle = 2,
    Dead = 3,
    Pursuit = 4,
    Attacking = 5,
    Default = 6,
    Patrolling = 7,
    Skill = 8,
};

}  // namespace net::quillfen

#pragma once
// Condition ids of the game's finite-state machines; each id with a condition class has a
// factory in FSMConditionFactory (CompletePatrol, KilledPlayer and WithoutAttackRange have none).
#include <cstdint>

namespace net::quillfen {

enum class FSMConditionID : int32_t {
    No = 0,
    Timer = 1,
    NoHp = 2,
    SawTarget = 3,
    ReachTarget = 4,
    LoseTarget = 5,
    Resurrection = 6,
    OutMap = 7,
    CompletePatrol = 8,
    KilledPlayer = 9,
    WithoutAttackRange = 10,
    ReleaseSkill = 11,
    ReleaseSkillFinished = 12,
};

}  // namespace net::quillfen

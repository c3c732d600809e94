#pragma once
// The steps of an island stage; other screens read the current one (recruiting and hero skills
// work only in the boss fight).
#include <cstdint>

enum class GameStep : int32_t {
    None = 0,           // no stage
    Free = 1,           // blocks may be picked up and dropped
    IslandDown = 2,     // a dropped block is landing or a failed drop is flying back
    IslandCompose = 3,  // the merge animation runs
    Fight = 4,          // an enemy block is being fought
    Lash = 5,           // never entered
    BossFight = 6,      // the boss island has arrived
    Result = 7,         // won or lost
};

#pragma once
// What an island asks of the units standing on it. The unit classes of the combat code implement
// it next to their component base, so an island can steer its units without depending on them.
#include "engine/core/Math.h"

class IslandUnit {
public:
    virtual ~IslandUnit() = default;
    // The unit's number in the fight (the argument of its attack and death events).
    virtual int UnitUid() const = 0;
    virtual void SetInWarZone(bool inWarZone) = 0;
    virtual void ResetSoldierPos() = 0;
    virtual void CloseAStarDynamic() = 0;
    virtual void OpenAStarDynamic() = 0;
};

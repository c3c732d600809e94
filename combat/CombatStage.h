#pragma once
// What recruiting and the boss-fight line-up ask of the stage: where new units go and who keeps
// them. The stage controller implements it and hands itself to SoldierFactory and HeroLoader, so
// this module needs nothing of the island code.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class SolderControllerBase;

class CombatStage {
public:
    virtual ~CombatStage() = default;
    // Recruits: where they appear and under which object.
    virtual engine::Vec3 GetCreateSoldierPos() = 0;
    virtual engine::Transform* GetCreateSoldierContainer() = 0;
    // A recruit has been registered with the fight manager.
    virtual void CreateSoldier(SolderControllerBase& unit) = 0;
    // Boss fight: up to `count` places for the line-up's heroes (local to the unit container).
    virtual std::vector<engine::Vec3> GetHeroPoses(int count) = 0;
    virtual engine::Transform* GetPlayerUnitContainer() = 0;
    // A hero or squad unit has been placed and registered.
    virtual void AddPlayerUnit(SolderControllerBase& unit) = 0;
};

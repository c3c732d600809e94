#pragma once
// A unit kind with a count, wherever units are placed by kind: block guards, the boss island's
// bosses and monsters, the starting army, converted guards. The record is a copy of the table row
// (tables never change after loading), so a pair stays valid on its own.
#include "config/army/ArmyData.h"
#include "config/army/MonsterData.h"

struct IslandMonsterData {
    MonsterData data;
    int num = 0;
};

struct IslandArmyData {
    ArmyData armyData;
    int num = 0;
};

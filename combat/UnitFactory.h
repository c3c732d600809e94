#pragma once
// Makes island units from their table records: the record names a catalog item whose template is
// loaded under `parent` at `localPos`. The unit is initialised from the record, coloured for
// `side` (Player, Enemy or Resource), given the matching armType and its initPos; registering it
// with FightMgr stays with the caller (islands register what stands on them). Every answer is
// nullptr (and one log line) when a record or template is missing.
#include "engine/core/Math.h"
#include "combat/IslandType.h"

namespace engine {
class Transform;
}
class SolderControllerBase;
struct PlayerHeroTransData;

class UnitFactory {
public:
    // A soldier of an army record ("Json/Armydata").
    static SolderControllerBase* CreateSoldier(int armyId, engine::Transform* parent, engine::Vec3 localPos,
                                               IslandType side = IslandType::Player);
    // A hero from the roster's computed view.
    static SolderControllerBase* CreateHero(const PlayerHeroTransData& hero, engine::Transform* parent,
                                            engine::Vec3 localPos, IslandType side = IslandType::Player);
    // A monster or boss of a monster record ("Json/monsterdata").
    static SolderControllerBase* CreateMonster(int monsterId, engine::Transform* parent, engine::Vec3 localPos,
                                               IslandType side = IslandType::Enemy);

    // The catalog item's volume (size of the figure and its appear effect); 1 when unknown.
    static float Volume(int gameItemId);
};

#pragma once
// Places the battle line-up's heroes and their squads for the boss fight.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonBase.h"

namespace engine {
class Component;
}
class SolderControllerBase;
struct PlayerHeroTransData;

class HeroLoader : public net::quillfen::SingletonBase<HeroLoader> {
public:
    // `stage` implements CombatStage. Heroes beyond the places the stage offers stay home.
    std::vector<SolderControllerBase*> LoadBossFightHeroAndSoldier(engine::Component& stage);
    std::vector<SolderControllerBase*> LoadBossFightHeroAndSoldier(engine::Component& stage,
                                                                   const std::vector<PlayerHeroTransData>& heroes);

    // Squad unit i behind a hero at `heroPos`: rows of three, columns +2v, 0, -2v, row r at -v(r+1).
    static engine::Vec3 SquadPosition(engine::Vec3 heroPos, int i, float volume);

private:
    friend class net::quillfen::SingletonBase<HeroLoader>;
    HeroLoader() = default;
};

#pragma once
// A test bench for the battle side alone: loads a stage's battle with a line-up of its own (the
// player's save is not touched), gives the heroes a board bonus and starts the fight after a
// moment. Lives only in the bench scene ("Scenes/VorlakBattleBench").
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "player/PlayerHeroTransData.h"

class VorlakBattleBench : public engine::Component {
public:
    int stageID = 2;
    std::vector<int> heroIDs{8010, 8020, 8030};
    int heroLevel = 5;
    int boardCells = 20;
    float startDelay = 1.0f;

    // Views of the bench's heroes at its level, as the roster would compute them.
    static std::vector<PlayerHeroTransData> LineUp(const std::vector<int>& heroIDs, int level);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;

private:
    engine::Routine Run();
};

#pragma once
// A test bench for island fights outside the stage flow: lays out a player island and an enemy
// block (or the boss island) as plain ground, puts the listed units on them and lets them fight.
// Scenes "CombatBench" (a block fight) and "CombatBossBench" (a boss fight) use it.
#include <vector>

#include "combat/CombatStage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CombatBench : public engine::Component, public CombatStage {
public:
    // [id, count] pairs.
    std::vector<std::vector<int>> playerArmy, monsters, bosses;
    std::vector<int> heroes;        // hero ids of the line-up (level 1, first star)
    std::vector<int> playerCells{4, 3};  // columns, rows of the player's island
    std::vector<int> enemyCells{3, 3};
    // Where the enemy island's middle lies, in cells from the player island's middle.
    engine::Vec3 enemyOffset{-4, 0, -4};
    float cameraDistance = 44;
    float cameraPitch = 52;

    void Deserialize(engine::FieldReader& r) override;

    // CombatStage
    engine::Vec3 GetCreateSoldierPos() override;
    engine::Transform* GetCreateSoldierContainer() override;
    void CreateSoldier(SolderControllerBase& unit) override {}
    std::vector<engine::Vec3> GetHeroPoses(int count) override;
    engine::Transform* GetPlayerUnitContainer() override;
    void AddPlayerUnit(SolderControllerBase& unit) override {}

protected:
    void Start() override;

private:
    engine::GameObject& Ground(const char* name, engine::Vec3 centre, int cols, int rows, engine::Color color);
    std::vector<engine::Vec3> Places(engine::Vec3 centre, int cols, int rows, float spacing) const;
    engine::GameObject* playerGround_ = nullptr;
    engine::Vec3 playerCentre_, enemyCentre_;
};

// The stage controller's dealings with units: guards, the starting army, registration with the
// fight manager, deaths, revival and the boss fight's units.
#include "island/GameCtl.h"

void GameCtl::LoadGuards(IslandData&) {}
void GameCtl::LoadStartingArmy(const std::vector<IslandArmyData>&) {}
void GameCtl::RevealArmy() {}
void GameCtl::RegisterSoldiers(IslandData&) {}
void GameCtl::RegisterMonsters(IslandData&) {}
void GameCtl::UnregisterSoldiers(IslandData&) {}
bool GameCtl::HasLivingGuards(const IslandData&) const { return false; }
bool GameCtl::PlayerUnitsSettled() const { return true; }
void GameCtl::ReviveAndHealPlayerUnits() {}
void GameCtl::MoveUnitsToPlayer(IslandData&) {}
void GameCtl::StartBossUnits() {}
bool GameCtl::AnyMonsterRegistered() const { return false; }
bool GameCtl::AnyPlayerUnitCanFight() const { return true; }
void GameCtl::ClearFight() {}
void GameCtl::OnArmDie(int) {}
void GameCtl::OnMonsterDie(int) {}
void GameCtl::CreateGuideHero() {}

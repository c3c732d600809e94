// The boss island's bosses and monsters: loaded after the ground, placed in rows.
#include "island/BossIsland.h"

float BossIsland::CurrentHp() const { return 0; }

void BossIsland::LoadBosses() { LoadMonsters(); }

void BossIsland::LoadMonsters() { FinishLoading(); }

void BossIsland::DestroyUnits() {
    for (const auto& m : monsterControllers)
        if (engine::Component* c = m.get()) engine::Object::Destroy(&c->gameObject());
    monsterControllers.clear();
}

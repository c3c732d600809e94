// The boss island's bosses and monsters: loaded after the ground, one a frame in request order,
// and placed in centred rows as they arrive.
#include <algorithm>

#include "combat/SolderControllerBase.h"
#include "combat/UnitFactory.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "island/BossIsland.h"

using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::TimerTools;

namespace {
// A volume of 0 or less counts as 1, so a unit still takes up room in its row. Both the sorting
// and the placing of monsters use this width.
float Width(const MonsterData& m) {
    const float v = UnitFactory::Volume(m.PrefabName);
    return v > 0 ? v : 1.0f;
}
}  // namespace

// Units that are gone or have negative health add nothing: health values of 50, -20 and 30 give
// 80.
float BossIsland::CurrentHp() const {
    float sum = 0;
    for (const auto& r : monsterControllers)
        if (auto* u = dynamic_cast<SolderControllerBase*>(r.get()); u && u->hp >= 0) sum += u->hp;
    return sum;
}

void BossIsland::LoadBosses() {
    std::vector<IslandMonsterData> bosses = stage_ ? stage_->plan.bossDatas : std::vector<IslandMonsterData>{};
    totalBossNum = 0;
    // Negative numbers count as 0, as in the loop below, which then creates nothing. The total
    // must match the number of arrivals or the monsters would never start.
    for (const auto& b : bosses) totalBossNum += std::max(0, b.num);
    if (totalBossNum == 0) {
        LoadMonsters();  // nothing to wait for
        return;
    }
    rows.bossCahechNum = totalBossNum;
    // Shared by the callbacks of all boss entries, so PlaceBoss sees one running count for the
    // whole group.
    auto placed = std::make_shared<int>(0);
    int order = 0;
    for (const auto& entry : bosses) {
        // Full health is added when the units are requested, not when they arrive: 2 bosses of 500
        // add 1000 at once. Until they have arrived, HpShare is therefore below 1.
        totalHP += entry.data.HP * static_cast<float>(std::max(0, entry.num));
        for (int k = 0; k < entry.num; ++k, ++order) {
            // The callback runs after this function has returned and its local list is gone, so it
            // takes its own copy.
            const MonsterData record = entry.data;
            auto arrive = engine::Action::Bind(session_.get(), "boss", [this, record, placed] {
                engine::Transform* parent = bossMonsterContainer ? &bossMonsterContainer->transform() : &transform();
                if (SolderControllerBase* u = UnitFactory::CreateMonster(record.ID, parent, Vec3::Zero(), IslandType::Enemy)) {
                    // Placed only once the unit exists, so a failed one leaves no gap in the row.
                    const Vec3 at = BossIslandLayout::PlaceBoss(rows, Width(record), *placed);
                    u->transform().setLocalPosition({at.x, 0, at.z + lineOffset});
                    // Read after the placing, so that initPos is the place in the row and not the
                    // zero the unit was created at.
                    u->initPos = u->transform().localPosition();
                    monsterControllers.emplace_back(u);
                } else {
                    engine::Log::Error("Boss无法加载: " + std::to_string(record.ID));
                }
                EventCenter::Instance().EventTrigger(EventKey::LoadABossFinished);
                // Failed units count too. Monsters wait for the last boss because both kinds are
                // placed through the same rows state.
                if (++loadedBossNum >= totalBossNum) LoadMonsters();
            });
            // One arrival a frame, in request order: the rows depend on it.
            TimerTools::Instance().AddFrameTask(arrive, order + 1);
        }
    }
}

void BossIsland::LoadMonsters() {
    std::vector<IslandMonsterData> monsters = stage_ ? stage_->plan.monsterIslandData : std::vector<IslandMonsterData>{};
    // Widest units are placed first; the stable sort keeps entries of equal width in the stage's
    // order, so the rows come out the same each time.
    std::stable_sort(monsters.begin(), monsters.end(), [](const IslandMonsterData& a, const IslandMonsterData& b) { return Width(a.data) > Width(b.data); });
    totalMonsterNum = 0;
    for (const auto& m : monsters) totalMonsterNum += std::max(0, m.num);
    if (totalMonsterNum == 0) {
        FinishLoading();
        return;
    }
    int order = 0;
    for (const auto& entry : monsters) {
        totalHP += entry.data.HP * static_cast<float>(std::max(0, entry.num));
        // One state for each entry, shared by its copies, since PlaceMonster carries values from
        // one copy to the next.
        auto state = std::make_shared<BossIslandLayout::MonsterEntryState>();
        // Bosses are included in the count: 4 copies on a stage with 2 bosses give n = 6.
        state->n = entry.num + rows.bossCahechNum;
        for (int c = 0; c < entry.num; ++c, ++order) {
            const MonsterData record = entry.data;
            const int num = entry.num;
            auto arrive = engine::Action::Bind(session_.get(), "monster", [this, record, state, c, num] {
                engine::Transform* parent = bossMonsterContainer ? &bossMonsterContainer->transform() : &transform();
                if (SolderControllerBase* u = UnitFactory::CreateMonster(record.ID, parent, Vec3::Zero(), IslandType::Enemy)) {
                    u->ChangeSolderMaterial(IslandType::Enemy);
                    const Vec3 at = BossIslandLayout::PlaceMonster(rows, *state, Width(record), c, num);
                    u->transform().setLocalPosition({at.x, 0, at.z + lineOffset});
                    u->initPos = u->transform().localPosition();
                    monsterControllers.emplace_back(u);
                } else {
                    engine::Log::Error("Boss岛怪物无法加载: " + std::to_string(record.ID));
                }
                EventCenter::Instance().EventTrigger(EventKey::LoadABossIslandMonsterFinished);
                if (++loadedMonsterNum >= totalMonsterNum) FinishLoading();
            });
            // order runs on across entries: after an entry of 3, the first copy of the next one is
            // queued with 4.
            TimerTools::Instance().AddFrameTask(arrive, order + 1);
        }
    }
}

// References to units already destroyed come back null and are skipped. The counters and totalHP
// are left to ClearStage.
void BossIsland::DestroyUnits() {
    for (const auto& m : monsterControllers)
        if (engine::Component* c = m.get()) engine::Object::Destroy(&c->gameObject());
    monsterControllers.clear();
}

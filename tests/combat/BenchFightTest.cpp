// A whole block fight from the shipped bench scene: real templates, path-finding, spacing and
// projectiles, run until one side is gone.
#include <set>

#include "tests/combat/CombatFixture.h"

namespace {

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

TEST(BenchFight, ThePlayersArmyTakesTheBlockAndEveryDeathIsAnnounced) {
    qftest::TestWorld tw;
    EventCenter::Instance().ClearEvent();
    std::set<int> monsterDie;
    EventCenter::Instance().AddListener(EventKey::MonsterDie,
                                        engine::Delegate<void(int)>::Anonymous([&](int uid) { monsterDie.insert(uid); }));
    ASSERT_TRUE(tw.world.LoadSceneImmediate("CombatBench"));
    tw.Step();
    auto& mgr = FightMgr::Instance();
    const auto monsters = mgr.LiveMonsters();
    ASSERT_EQ(monsters.size(), 5u);
    ASSERT_EQ(mgr.LiveSoldiers().size(), 10u);  // six soldiers, the hero and his squad of three
    std::set<int> uids;
    for (auto* m : monsters) uids.insert(m->uid);
    for (int i = 0; i < 60 * 40 && monsterDie.size() < uids.size(); ++i) tw.Step();
    EXPECT_EQ(monsterDie, uids);
    int standing = 0;
    for (auto* s : mgr.LiveSoldiers()) standing += s->hp > 0;
    EXPECT_GT(standing, 0);
    // Nobody walked off the ground on the way.
    for (auto* s : mgr.LiveSoldiers()) EXPECT_GT(s->transform().position().y, -1.0f);
    EventCenter::Instance().ClearEvent();
}

}  // namespace

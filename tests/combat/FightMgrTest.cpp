// The registry: numbers and names, the nearest-enemy rule with its ties and limits, clearing and
// destroying, and units that went away without being removed.
#include <limits>

#include "tests/combat/CombatFixture.h"

namespace {

using engine::Vec3;
constexpr float kFar = std::numeric_limits<float>::max();

class FightMgrTest : public qftest::CombatTest {};

TEST_F(FightMgrTest, NumbersAreSharedByBothSidesAndRestartAfterAClear) {
    auto& a = Unit(true, {0, 0, 0});
    auto& b = Unit(false, {1, 0, 0});
    auto& c = Unit(true, {2, 0, 0});
    EXPECT_EQ(a.uid, 1);
    EXPECT_EQ(b.uid, 2);
    EXPECT_EQ(c.uid, 3);
    EXPECT_EQ(b.gameObject().name(), "Monster2");
    EXPECT_TRUE(a.isSoldier);
    EXPECT_FALSE(b.isSoldier);
    auto& mgr = FightMgr::Instance();
    EXPECT_EQ(mgr.GetSoldier(3), &c);
    EXPECT_EQ(mgr.GetSoldier(2), nullptr);  // a monster's number is not a soldier's
    mgr.RemoveSoldier(1);
    mgr.RemoveSoldier(42);
    EXPECT_EQ(mgr.GetSoldier(1), nullptr);
    mgr.AddSoldier(a);  // picked up and dropped again: a new number and name
    EXPECT_EQ(a.uid, 4);
    EXPECT_EQ(a.gameObject().name(), "Soldier4");

    const int session = mgr.stageSession();
    mgr.ClearStage();
    EXPECT_TRUE(mgr.fightSoldiers.empty() && mgr.fightMonsters.empty());
    EXPECT_NE(mgr.stageSession(), session);
    mgr.AddMonster(b);
    EXPECT_EQ(b.uid, 1);
    EXPECT_EQ(b.gameObject().name(), "Monster1");
    EXPECT_EQ(b.stageSession, mgr.stageSession());
}

TEST_F(FightMgrTest, NearestIsStrictSkipsTheFallenAndHonoursTheLimit) {
    auto& mgr = FightMgr::Instance();
    EXPECT_EQ(mgr.FindTarget(true, {}, kFar), nullptr);
    auto& first = Unit(false, {3, 0, 0});
    auto& tie = Unit(false, {-3, 0, 0});
    auto& dead = Unit(false, {1, 0, 0});
    auto& spent = Unit(false, {0, 0, 1});
    dead.isDie = true;
    spent.isCanAttack = false;
    EXPECT_EQ(mgr.FindTarget(true, {}, kFar), &first);  // ties go to the earlier registration
    EXPECT_EQ(mgr.FindTarget(true, {}, 3.0f), &first);  // exactly at the limit counts
    EXPECT_EQ(mgr.FindTarget(true, {}, 2.99f), nullptr);
    EXPECT_EQ(mgr.FindTarget(true, {-2, 0, 0}, kFar), &tie);
    EXPECT_EQ(mgr.FindTarget(false, {}, kFar), nullptr);  // the other list is empty
    first.isDie = tie.isDie = true;
    EXPECT_EQ(mgr.FindTarget(true, {}, kFar), nullptr);
}

TEST_F(FightMgrTest, UnitsThatWentAwayAreSkippedAndDestroyObjsKeepsCounting) {
    auto& mgr = FightMgr::Instance();
    auto& gone = Unit(false, {1, 0, 0});
    auto& stays = Unit(false, {5, 0, 0});
    engine::Object::Destroy(&gone.gameObject());
    Step();
    EXPECT_EQ(mgr.FindTarget(true, {}, kFar), &stays);
    EXPECT_EQ(mgr.GetMonster(1), nullptr);
    mgr.RemoveMonsters({1, 2});
    EXPECT_TRUE(mgr.LiveMonsters().empty());

    auto& s = Unit(true, {0, 0, 0});
    engine::Ref<engine::GameObject> go(&s.gameObject());
    mgr.DestroyObjs();
    Step();
    EXPECT_FALSE(go);
    EXPECT_TRUE(mgr.fightSoldiers.empty());
    EXPECT_EQ(Unit(true, {0, 0, 0}).uid, 4);
}

}  // namespace

// A unit's hit moment ("SoldierAttack" with its number) launches that unit's projectile and no
// other's, follows the unit when it is registered again, and stops when the unit stops attacking.
#include "combat/AttackMoments.h"
#include "combat/BulletBase.h"
#include "tests/combat/CombatFixture.h"

namespace {

using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::FSMStateID;

class AttackMomentsTest : public qftest::CombatTest {
protected:
    // A soldier already attacking a monster in front of it, with a muzzle and a point to hit.
    SolderControllerBase& Attacker(float x) {
        auto& s = Unit(true, {x, 0, 0}, {.attackSpeed = 100, .attackDistance = 9, .bullet = "shell"});
        auto& m = Unit(false, {x, 0, 5}, {.hp = 1e6f, .attack = 0, .moveSpeed = 0});
        s.attackEffect = &engine::GameObject::Create("muzzle", &s.transform());
        m.hitEffect = &engine::GameObject::Create("hit", &m.transform());
        s.soldierFSM->targetControllerBase = &m;
        return s;
    }
    static size_t Shells(const SolderControllerBase& u) { return u.gameObject().GetComponentsInChildren<BulletBase>().size(); }
    static void Blow(int uid) { EventCenter::Instance().EventTrigger(EventKey::SoldierAttack, uid); }
};

TEST_F(AttackMomentsTest, ABlowLaunchesOnlyItsUnitsProjectileAndFollowsTheUnitsNumber) {
    auto& a = Attacker(-6);
    auto& b = Attacker(0);
    auto& c = Attacker(6);
    Step();
    for (auto* u : {&a, &b, &c}) ASSERT_EQ(State(*u), FSMStateID::Attacking);
    EXPECT_EQ(AttackMoments::filed(), 3u);
    Blow(b.uid);
    EXPECT_EQ(Shells(a), 0u);
    EXPECT_EQ(Shells(b), 1u);
    EXPECT_EQ(Shells(c), 0u);

    // Registered again (a new stage's numbering), b answers to its new number only.
    const int old = b.uid;
    FightMgr::Instance().AddSoldier(b);
    ASSERT_NE(b.uid, old);
    Blow(old);
    EXPECT_EQ(Shells(b), 1u);
    Blow(b.uid);
    EXPECT_EQ(Shells(b), 2u);

    // Out of the attack, c hears nothing more; the others still do.
    c.soldierFSM->targetControllerBase->isCanAttack = false;
    Step();
    ASSERT_EQ(State(c), FSMStateID::Stand);
    EXPECT_EQ(AttackMoments::filed(), 2u);
    Blow(c.uid);
    Blow(a.uid);
    EXPECT_EQ(Shells(c), 0u);
    EXPECT_EQ(Shells(a), 1u);
}

TEST_F(AttackMomentsTest, AttackersAfterTheBusWasClearedHearTheirBlows) {
    auto& a = Attacker(0);
    Step();
    EventCenter::Instance().ClearEvent();
    auto& b = Attacker(6);
    Step();
    ASSERT_EQ(State(b), FSMStateID::Attacking);
    Blow(b.uid);
    EXPECT_EQ(Shells(b), 1u);
    engine::Object::Destroy(&a.gameObject());
    engine::Object::Destroy(&b.gameObject());
    Step();
    EXPECT_EQ(AttackMoments::filed(), 0u);
}

}  // namespace

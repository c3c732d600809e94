// The unit machine in a small world: the order of its transitions, the blow cadence and damage,
// ranged blows timed by the projectile's speed, death and its event, revival, hero skills, and a
// unit (or its target) destroyed in every state with nothing of it firing afterwards.
#include <limits>
#include <vector>

#include "combat/HeroControllerBase.h"
#include "combat/SoldierConditions.h"
#include "engine/core/Log.h"
#include "tests/combat/CombatFixture.h"

namespace {

using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::FSMStateID;
using qftest::UnitStats;

// Each test builds units with exact numbers, steps the world by fixed frames and reads back
// states, hit points and targets. Some put a target into the machine or call the unit directly, to
// reach a state without waiting for search and chase. Deaths are recorded from events, since these
// arrive some time after the fatal blow. The event centre, the fight manager and the timer are
// singletons, so a test that loops over cases has to clean up between them.
class SoldierFSMTest : public qftest::CombatTest {
protected:
    void SetUp() override {
        // The base set-up empties the event centre, so it has to run before the listeners are
        // added. They capture this fixture, and the base TearDown clears them before it is gone.
        CombatTest::SetUp();
        EventCenter::Instance().AddListener(EventKey::ArmyDie, engine::Delegate<void(int)>::Anonymous([this](int uid) { armDie.push_back(uid); }));
        EventCenter::Instance().AddListener(EventKey::MonsterDie, engine::Delegate<void(int)>::Anonymous([this](int uid) { monsterDie.push_back(uid); }));
    }
    std::vector<int> armDie, monsterDie;
};

TEST_F(SoldierFSMTest, SeesChasesAndStrikesUntilTheEnemyDies) {
    auto& soldier = Unit(true, {0, 0, 0}, {.attack = 40, .attackSpeed = 0.5f});
    auto& monster = Unit(false, {8, 0, 0}, {.hp = 60, .attack = 0, .moveSpeed = 0});
    Step(2);  // stand and look, then see the enemy
    EXPECT_EQ(State(soldier), FSMStateID::Pursuit);
    EXPECT_EQ(soldier.soldierFSM->target(), &monster);
    for (int i = 0; i < 200 && State(soldier) != FSMStateID::Attacking; ++i) Step();
    ASSERT_EQ(State(soldier), FSMStateID::Attacking);
    EXPECT_LT(Vec3::Distance(soldier.transform().position(), monster.transform().position()), 2.0f);
    // 60 hp fall to two blows of 40, the second about half a second after the first. The rest of
    // the 3 s covers the delay before the death is announced, about 1.5 s.
    StepSeconds(3);
    EXPECT_LE(monster.hp, 0);
    EXPECT_FALSE(monster.isCanAttack);
    EXPECT_EQ(State(monster), FSMStateID::Dead);
    // The soldier lost its target and stands again; nothing else is left to fight.
    EXPECT_EQ(State(soldier), FSMStateID::Stand);
    EXPECT_EQ(monsterDie, std::vector<int>{monster.uid});
}

TEST_F(SoldierFSMTest, BlowsFallAtTheIntervalAndTheFirstAtOnce) {
    auto& soldier = Unit(true, {0, 0, 0}, {.attack = 10, .attackSpeed = 0.5f, .attackDistance = 3});
    auto& monster = Unit(false, {1, 0, 0}, {.hp = 1000, .attack = 0});
    // A machine that meets its target before its first frame has never counted time.
    soldier.soldierFSM->targetControllerBase = &monster;
    std::vector<int> blowFrames;
    float last = monster.hp;
    for (int f = 1; f <= 16; ++f) {
        // An eighth of a second is exact in binary, so the frames add up without rounding. Blows
        // are five frames apart: four frames fill the 0.5 s and the blow comes on the next one.
        tw.Step(1, 0.125);
        if (monster.hp != last) blowFrames.push_back(f);
        last = monster.hp;
    }
    // Stand is entered and left for Attacking in frame 1, which strikes at once; then every
    // 0.5 s of 0.125 s frames.
    EXPECT_EQ(blowFrames, (std::vector<int>{1, 6, 11, 16}));
    // The frame list shows only that hp changed; the total shows that each change was one blow of
    // 10.
    EXPECT_FLOAT_EQ(monster.hp, 1000 - 4 * 10);
}

TEST_F(SoldierFSMTest, RangedDamageLandsAfterTheProjectilesFlightAndReachesAMovingTarget) {
    auto& soldier = Unit(true, {0, 0, 0}, {.attack = 10, .attackSpeed = 100, .attackDistance = 7, .bullet = "gunBullet"});
    auto& monster = Unit(false, {5.6f, 0, 0}, {.hp = 100, .attack = 0, .moveSpeed = 0});
    soldier.soldierFSM->targetControllerBase = &monster;
    Step(2);  // strikes in frame 1: 5.6 units at 28 a second is 0.2 s
    ASSERT_EQ(State(soldier), FSMStateID::Attacking);
    EXPECT_FLOAT_EQ(monster.hp, 100);
    // Moved while the blow is on its way, to 5 units from the soldier and still within its reach
    // of 7. The damage belongs to the unit and not to the spot where it stood.
    monster.transform().setPosition({4, 0, 3});
    // At about 60 frames a second the 0.2 s are 12 frames. Eleven have passed after this step and
    // fifteen after the next, so the two checks stand on either side of the landing.
    Step(9);
    EXPECT_FLOAT_EQ(monster.hp, 100);
    Step(4);
    EXPECT_FLOAT_EQ(monster.hp, 90);
}

TEST_F(SoldierFSMTest, AProjectileWithoutATemplateOrSpeedLandsAtTheNextStep) {
    engine::LogCapture log;
    auto& soldier = Unit(true, {0, 0, 0}, {.attack = 10, .attackSpeed = 100, .attackDistance = 7, .bullet = "noSuchBullet"});
    auto& monster = Unit(false, {5, 0, 0}, {.hp = 100, .attack = 0});
    soldier.soldierFSM->targetControllerBase = &monster;
    Step();
    EXPECT_FLOAT_EQ(monster.hp, 100);
    Step();
    EXPECT_FLOAT_EQ(monster.hp, 90);
    EXPECT_TRUE(log.Contains("子弹的名字错误：noSuchBullet"));
}

TEST_F(SoldierFSMTest, ConditionsThatHoldTogetherResolveInTableOrder) {
    // In Stand, reaching beats seeing.
    auto& a = Unit(true, {0, 0, 0}, {.attackDistance = 3});
    auto& target = Unit(false, {1, 0, 0}, {.hp = 1e6f, .attack = 0});
    a.soldierFSM->targetControllerBase = &target;
    Step(2);
    EXPECT_EQ(State(a), FSMStateID::Attacking);
    // In Pursuit, a dead unit dies even though it also lost its target.
    auto& b = Unit(true, {-20, 0, 0}, {.attackDistance = 1});
    b.soldierFSM->targetControllerBase = &target;
    Step(2);
    ASSERT_EQ(State(b), FSMStateID::Pursuit);
    // Both changes fall between two frames, so the machine finds both conditions true at once.
    // Were the lost target tested first, the unit would be standing instead of dead.
    b.hp = 0;
    target.isCanAttack = false;
    Step();
    EXPECT_EQ(State(b), FSMStateID::Dead);
}

TEST_F(SoldierFSMTest, TheWarZoneGatesSeeingAndSearchingButNotReaching) {
    auto& far = Unit(false, {10, 0, 0}, {.hp = 1e6f, .attack = 0});
    // Sight is refused by the flag of the one looked at, while searching depends on the searcher's
    // own, as the outsider below shows. Without the flag this monster does not look for enemies
    // either, so it stays at 10 although it could walk.
    far.isInWarZone = false;
    auto& seeker = Unit(true, {0, 0, 0}, {.attackDistance = 2});
    Step(5);
    EXPECT_EQ(seeker.soldierFSM->target(), &far);
    EXPECT_EQ(State(seeker), FSMStateID::Stand);  // never "seen" outside the war zone
    far.transform().setPosition({1, 0, 0});
    Step(2);
    EXPECT_EQ(State(seeker), FSMStateID::Attacking);  // but struck when already in reach

    auto& outsider = Unit(true, {0, 0, 5});
    outsider.isInWarZone = false;
    Step(5);
    EXPECT_EQ(outsider.soldierFSM->target(), nullptr);
}

TEST_F(SoldierFSMTest, AnIdleTimeOfNothingBecomesOneSecondAndIdlingTakesOneFrame) {
    auto& u = Unit(true, {0, 0, 0});
    u.idleTime = 0.005f;
    Step();
    auto* timer = static_cast<TimerCondition*>(
        u.soldierFSM->currentFSMState()->GetCondition(net::quillfen::FSMConditionID::Timer));
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->totalTime, 1.0f);
    int idleFrames = 0, firstIdle = 0;
    // 150 frames are about 2.5 s: idling comes near frame 62 and again about a second later, and a
    // third time would fall beyond the loop.
    for (int f = 2; f <= 150; ++f) {
        Step();
        if (State(u) == FSMStateID::Idle) {
            ++idleFrames;
            if (!firstIdle) firstIdle = f;
        }
    }
    EXPECT_NEAR(firstIdle, 62, 2);
    EXPECT_EQ(idleFrames, 2);  // one fidget a second, one frame each
}

TEST_F(SoldierFSMTest, FallingOffTheIslandKills) {
    auto& u = Unit(true, {0, -2, 0});
    Step(2);
    EXPECT_EQ(State(u), FSMStateID::Dead);
    EXPECT_FLOAT_EQ(u.hp, -10);
}

TEST_F(SoldierFSMTest, DeathSpeaksAfterTheDelayThenHidesAndRevivalStandsAgain) {
    auto& soldier = Unit(true, {0, 0, 0});
    Step();
    soldier.SetHP(0);
    Step();
    EXPECT_EQ(State(soldier), FSMStateID::Dead);
    EXPECT_FALSE(soldier.soldierFSM->enabled());
    StepSeconds(1.4);
    EXPECT_TRUE(armDie.empty());
    EXPECT_TRUE(soldier.gameObject().activeSelf());
    // Checks at 1.4 s and 1.6 s bracket the delay: before it the body is visible and nothing is
    // announced, after it both have changed.
    StepSeconds(0.2);
    EXPECT_EQ(armDie, std::vector<int>{soldier.uid});
    EXPECT_FALSE(soldier.gameObject().activeSelf());

    // hp has to be back before the machine runs, or the death condition would hold again. The test
    // never enables the machine itself, so these calls have to bring it back as well as the
    // object.
    soldier.SetHP(soldier.maxHp);
    soldier.gameObject().SetActive(true);
    soldier.InitAnimator();
    Step();
    EXPECT_EQ(State(soldier), FSMStateID::Stand);
    EXPECT_TRUE(soldier.isCanAttack);
}

TEST_F(SoldierFSMTest, ADeathOfAClearedStageNeverReachesTheNextOne) {
    auto& old = Unit(false, {0, 0, 0});
    Step();
    old.SetHP(0);
    Step();
    FightMgr::Instance().ClearStage();
    auto& fresh = Unit(false, {5, 0, 0});
    // With the same number, a late event from the old unit would report the death of the fresh
    // one, which has full hp. The old body still has to hide.
    ASSERT_EQ(fresh.uid, old.uid);  // numbers start again
    StepSeconds(2);
    EXPECT_TRUE(monsterDie.empty());
    EXPECT_FALSE(old.gameObject().activeSelf());
}

TEST_F(SoldierFSMTest, AUnitWhoseTargetIsGoneTakesTheNextNearest) {
    auto& soldier = Unit(true, {0, 0, 0}, {.attackDistance = 3});
    auto& near = Unit(false, {1, 0, 0}, {.hp = 1e6f, .attack = 0});
    auto& next = Unit(false, {-6, 0, 0}, {.hp = 1e6f, .attack = 0, .moveSpeed = 0});
    Unit(false, {12, 0, 0}, {.hp = 1e6f, .attack = 0, .moveSpeed = 0});
    Step(3);
    ASSERT_EQ(soldier.soldierFSM->target(), &near);
    engine::Object::Destroy(&near.gameObject());
    Step(3);
    EXPECT_EQ(soldier.soldierFSM->target(), &next);
    EXPECT_EQ(State(soldier), FSMStateID::Pursuit);
}

TEST_F(SoldierFSMTest, ANewBlockMakesAChasingUnitLookAgain) {
    auto& soldier = Unit(true, {0, 0, 0}, {.moveSpeed = 0.5f});
    Unit(false, {20, 0, 0}, {.hp = 1e6f, .attack = 0, .moveSpeed = 0});
    Step(3);
    ASSERT_EQ(State(soldier), FSMStateID::Pursuit);
    auto& nearer = Unit(false, {-5, 0, 0}, {.hp = 1e6f, .attack = 0, .moveSpeed = 0});
    Step();
    EXPECT_NE(soldier.soldierFSM->target(), &nearer);  // a valid target is kept ...
    // No step follows, so the new choice has to be made inside the event call itself.
    EventCenter::Instance().EventTrigger(EventKey::AddANewBlockSuccess, nullptr);
    EXPECT_EQ(soldier.soldierFSM->target(), &nearer);  // ... until a block joins
}

TEST_F(SoldierFSMTest, AHeroSkillStrikesEveryFightingMonsterAndEndsAfterThreeSeconds) {
    // Hero 8010's first skill (9011) deals twice the blow.
    auto& hero = Unit<HeroControllerBase>(true, {0, 0, 0}, {.attack = 80});
    hero.ID = 8010;
    hero.isInWarZone = false;  // stays where it is
    // The monsters stand 30 away while the hero's reach is 2, so the skill strikes regardless of
    // distance.
    auto& m1 = Unit(false, {30, 0, 0}, {.hp = 1000, .attack = 0, .defence = 20, .moveSpeed = 0});
    auto& m2 = Unit(false, {-30, 0, 0}, {.hp = 1000, .attack = 0, .defence = 0, .moveSpeed = 0});
    auto& gone = Unit(false, {0, 0, 30}, {.hp = 1000, .attack = 0, .moveSpeed = 0});
    gone.isCanAttack = false;
    Step();
    EventCenter::Instance().EventTrigger(EventKey::ReleaseHeroSkill, 9999);
    EXPECT_FALSE(hero.isSkill);
    EventCenter::Instance().EventTrigger(EventKey::ReleaseHeroSkill, 8010);
    Step();
    EXPECT_EQ(State(hero), FSMStateID::Skill);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(m2.hp, 1000);
    StepSeconds(0.2);
    // Defence is taken off as a percentage: 80 less 20 % is 64, doubled 128, leaving 872. Without
    // defence the loss is 160, leaving 840.
    EXPECT_FLOAT_EQ(m1.hp, 1000 - 80 * 80 / 100.0f * 2);
    EXPECT_FLOAT_EQ(m2.hp, 1000 - 80 * 2);
    EXPECT_FLOAT_EQ(gone.hp, 1000);
    StepSeconds(2.5);
    EXPECT_EQ(State(hero), FSMStateID::Stand);
    EXPECT_FALSE(hero.isSkill);
}

// Each case brings the unit into one state with work pending, then destroys the unit or its target.
TEST_F(SoldierFSMTest, AUnitDestroyedInAnyStateLeavesNothingBehind) {
    const struct {
        const char* name;
        FSMStateID state;
        bool destroyTarget;
    } cases[] = {
        {"stand", FSMStateID::Stand, false},       {"pursuit", FSMStateID::Pursuit, false},
        {"attacking", FSMStateID::Attacking, false}, {"attacking, target", FSMStateID::Attacking, true},
        {"skill", FSMStateID::Skill, false},       {"dead", FSMStateID::Dead, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty registry and numbers from 1, so the hero's number is the
        // same each time and a listener left over from an earlier case would answer to it.
        FightMgr::Instance().ClearStage();
        auto& hero = Unit<HeroControllerBase>(true, {0, 0, 0}, {.attack = 10, .attackSpeed = 0.25f, .attackDistance = 6, .bullet = "gunBullet"});
        hero.ID = 8010;
        const float start = c.state == FSMStateID::Pursuit ? 20.0f : 5.0f;
        auto& target = Unit(false, {start, 0, 0}, {.hp = 1e6f, .attack = 0, .moveSpeed = 0});
        if (c.state == FSMStateID::Attacking) hero.soldierFSM->targetControllerBase = &target;
        if (c.state == FSMStateID::Stand) hero.isInWarZone = false;
        Step(2);
        if (c.state == FSMStateID::Skill) EventCenter::Instance().EventTrigger(EventKey::ReleaseHeroSkill, 8010);
        if (c.state == FSMStateID::Dead) hero.SetHP(0);
        Step();
        ASSERT_EQ(State(hero), c.state);
        // Kept aside because the hero may be destroyed before the number is used again.
        const int uid = hero.uid;
        EventCenter::Instance().EventTrigger(EventKey::SoldierAttack, uid);  // a projectile in flight
        engine::Object::Destroy(c.destroyTarget ? &target.gameObject() : &hero.gameObject());
        Step();
        // Longer than the death delay, the projectile's flight and the three seconds of the skill,
        // so work still pending from them falls due within it.
        StepSeconds(4);
        // The events are sent again now that the unit is gone: a listener it left behind would be
        // called on a destroyed object. When only the target went, the hero still hears them and
        // must cope without it.
        EventCenter::Instance().EventTrigger(EventKey::SoldierAttack, uid);
        EventCenter::Instance().EventTrigger(EventKey::ReleaseHeroSkill, 8010);
        EventCenter::Instance().EventTrigger(EventKey::HeroSkillFinished);
        StepSeconds(1);
        EXPECT_TRUE(armDie.empty());
        if (!c.destroyTarget) {
            // Counted only when the hero is gone; a living hero may have work of its own
            // scheduled, the more so after the skill event above.
            EXPECT_EQ(net::quillfen::TimerTools::Instance().timer()->taskCount(), 0u);
            engine::Object::Destroy(&target.gameObject());
        } else {
            // The survivor goes too: a hero left alive would share the ID 8010 with the next one
            // and hear its skill event.
            engine::Object::Destroy(&hero.gameObject());
        }
        Step();
    }
}

TEST_F(SoldierFSMTest, EffectsFollowTheStatesAndADeadUnitOnlyStands) {
    auto& parent = engine::GameObject::Create("island");
    auto& u = Unit(true, {0, 0, 0}, {}, false);
    u.transform().SetParent(&parent.transform());
    u.soldierFSM->setEnabled(false);  // the machine stays out of this
    u.RunEffectPrefab = "prefab/Effect/gunBullet";   // stays until removed
    u.StandEffectPrefab = "prefab/Effect/diePuff";   // removes itself
    u.SkillEffectPrefab = "prefab/Effect/gunBullet";
    u.Run();
    engine::Ref<engine::GameObject> run = u.RunEffect;
    ASSERT_TRUE(run);
    EXPECT_EQ(run->transform().parent(), &u.transform());
    u.Stand();
    engine::Ref<engine::GameObject> stand = u.StandEffect;
    u.Skill();
    Step();
    EXPECT_FALSE(run);
    EXPECT_TRUE(stand);  // left to remove itself
    ASSERT_TRUE(u.SkillEffect);
    EXPECT_EQ(u.SkillEffect->transform().parent(), &parent.transform());  // stays where it was released

    u.isDie = true;
    // A baseline, since earlier effects may still hang on the unit. Running and idling must leave
    // it unchanged, and standing adds exactly one child.
    const int children = u.transform().childCount();
    u.Run();
    u.Idle();
    u.Skill();
    EXPECT_EQ(u.transform().childCount(), children);
    EXPECT_FALSE(u.RunEffect);
    u.Stand();
    EXPECT_EQ(u.transform().childCount(), children + 1);
}

TEST_F(SoldierFSMTest, TheHealthBarShowsWholePercentsAndNeverDividesByZero) {
    auto& u = Unit(true, {0, 0, 0}, {.hp = 1000});
    const struct { float maxHp, hp, bar; } cases[] = {
        {1000, 999, 99.0f}, {1000, 1000, 100.0f}, {1000, -50, -5.0f}, {0, 10, 0.0f}, {-5, 10, 0.0f},
        {1000, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        // Set before SetHP, which works out the bar from it. 999 of 1000 is 99.9 % and shows 99,
        // so the fraction is cut off and not rounded; a maximum of zero or less, or an hp that is
        // not a number, shows 0.
        u.maxHp = c.maxHp;
        u.SetHP(c.hp);
        EXPECT_FLOAT_EQ(u.healthBar->value, c.bar) << c.maxHp << " " << c.hp;
    }
}

}  // namespace
